#include "artwork/sprite_maker.h"

#include <array>
#include <cstring>

namespace avatar {

Sprite makeSprite(const ArtLibrary& art, const Rect& bounds, Look look,
                  std::function<void(const Brush&)> paint) {
  std::array<int, sizeof(Portrait) / sizeof(int)> traits;
  std::memcpy(traits.data(), &look.portrait, sizeof(Portrait));
  look.numbers.insert(look.numbers.end(), traits.begin(), traits.end());
  look.numbers.push_back(static_cast<int>(look.kind));
  // These change with every step for as long as they are seen, or are seen only once.
  const bool fleeting = look.kind == SpriteKind::Background || look.kind == SpriteKind::Flash ||
                        look.kind == SpriteKind::Title;
  return {bounds, std::move(look.numbers), !fleeting,
          [&art, paint = std::move(paint)](Canvas& canvas, const Matrix& toPixels) {
            paint({art, canvas, toPixels});
          }};
}

Brush centredOn(const Brush& brush, const Rect& place) {
  return brush.within(Matrix::translation(place.centre().x, place.centre().y));
}

}  // namespace avatar
