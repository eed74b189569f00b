/*
 * Turns a sprite's bounds into whole pixels and clips its painting to them.
 */
#include "display/scenery.h"

namespace avatar {

PixelBox Sprite::pixels(const Matrix& stageToPixels) const {
  const Point first = stageToPixels({bounds.x, bounds.y});
  const Point last = stageToPixels({bounds.x + bounds.width, bounds.y + bounds.height});
  // Corners are rounded, not sizes, so neighbours that meet at 10.4 both take pixel edge 10.
  const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
  return {nearest(first.x), nearest(first.y), nearest(last.x), nearest(last.y)};
}

void Sprite::draw(Canvas& canvas, const Matrix& stageToPixels) const {
  canvas.pushClip(pixels(stageToPixels));
  paint(canvas, stageToPixels);
  canvas.popClip();
}

}  // namespace avatar
