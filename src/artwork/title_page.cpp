/*
 * Makes the title page's sprite, with the frame in its look so that different frames count as
 * different pictures. At rest it paints the title and fills its slots with the figures of kPeople;
 * on another frame it paints the opening animation, as far on as the frame is past kRestFrame.
 */
#include "artwork/title_page.h"

#include "artwork/figure.h"
#include "artwork/layout.h"
#include "artwork/sprite_maker.h"

namespace avatar {
namespace {

// The people in the slots "person_1" and so on.
constexpr Portrait kPeople[] = {
    {.skin = 9,
     .face = 4,
     .eyes = 3,
     .brows = 2,
     .nose = 2,
     .mouth = 11,
     .hair = 36,
     .hairColour = 3,
     .earrings = only(2),
     .shirt = 7,
     .shirtColour = 8},
    {.skin = 3,
     .face = 2,
     .eyes = 2,
     .iris = 3,
     .brows = 6,
     .nose = 7,
     .mouth = 2,
     .hair = 20,
     .hairColour = 9,
     .glasses = 1,
     .detail = 1,
     .shirt = 5,
     .shirtColour = 5},
    {.skin = 7,
     .face = 3,
     .eyes = 11,
     .brows = 4,
     .nose = 3,
     .mouth = 5,
     .hair = 2,
     .hairColour = 2,
     .detail = 8,
     .shirt = 21,
     .shirtColour = 10},
};

}  // namespace

Sprite titleSprite(const ArtLibrary& art, int frame) {
  return makeSprite(art, areaOf(art, "stage"), {SpriteKind::Title, {frame}},
                    [=](const Brush& brush) {
                      // The drawing is fetched when the sprite is painted, not when it is made.
                      const Drawing title = brush.art.drawing("interface/title");
                      if (frame != kRestFrame)
                        return brush.after(frame - kRestFrame).paint(title["opening"]);
                      // Slots count from 1 and the array from 0: "person_1" takes kPeople[0]. A
                      // slot number outside 1 to 3 would read beyond the array.
                      brush.paint(title["title"], [](std::string_view slot, const Brush& there) {
                        paintFigure(there, kPeople[membershipOf(slot).number - 1]);
                      });
                    });
}

}  // namespace avatar
