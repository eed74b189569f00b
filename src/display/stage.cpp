/*
 * Turns a press and release on the same clip into a tap, and draws the sprites that touch an area,
 * back to front.
 */
#include "display/stage.h"

#include <utility>

namespace avatar {

void Stage::present(Clip& root, const Scenery& scenery) {
  root_ = &root;
  scenery_ = &scenery;
  root.enterStage();
}

void Stage::release(Point where) {
  // Forgets the press before the tap runs, so each press gives one tap at most.
  Clip* pressed = std::exchange(pressed_, nullptr);
  if (pressed != nullptr && pressed == clipAt(where)) pressed->tap();
}

void Stage::draw(Canvas& canvas, const PixelBox& area) const {
  for (const Sprite& sprite : scenery_->sprites())
    if (!sprite.pixels({}).overlap(area).empty()) sprite.draw(canvas, {});
}

Clip* Stage::clipAt(Point where) const {
  for (const TapArea& area : scenery_->tapAreas())
    if (area.box.contains(where)) return area.clip;
  return nullptr;
}

}  // namespace avatar
