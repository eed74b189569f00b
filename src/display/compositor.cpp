/*
 * Compares the new sprites with those shown last, joins the boxes of what appeared or went into
 * one damaged box, and repaints inside it. A sprite worth keeping is painted once into a layer,
 * which is handed on from update to update while box and look stay equal.
 */
#include "display/compositor.h"

#include <algorithm>

namespace avatar {

PixelBox Compositor::update(Canvas& canvas, std::vector<Sprite> sprites) {
  const PixelBox damage = replaceShown(std::move(sprites));
  if (damage.empty()) return {};
  canvas.pushClip(damage);
  for (Shown& shown : shown_)
    if (!shown.box.overlap(damage).empty()) draw(canvas, shown);
  canvas.popClip();
  return damage;
}

PixelBox Compositor::replaceShown(std::vector<Sprite> sprites) {
  std::vector<Shown> before = std::move(shown_);
  shown_.clear();
  PixelBox damage;
  for (Sprite& sprite : sprites) {
    const PixelBox box = sprite.pixels(stageToPixels_);
    const auto same = std::find_if(before.begin(), before.end(), [&](const Shown& old) {
      return old.box == box && old.sprite.look == sprite.look;
    });
    shown_.push_back({std::move(sprite), box, nullptr});
    if (same == before.end()) {
      damage = damage.joined(box);
    } else {
      shown_.back().layer = std::move(same->layer);
      // An emptied box adds nothing to the damage below, and no sprite with pixels can match it
      // again.
      same->box = {};
    }
  }
  for (const Shown& gone : before) damage = damage.joined(gone.box);
  return damage;
}

void Compositor::draw(Canvas& canvas, Shown& shown) const {
  if (!shown.sprite.worthKeeping) return shown.sprite.draw(canvas, stageToPixels_);
  const PixelBox& box = shown.box;
  if (!shown.layer) {
    shown.layer = canvas.makeLayer(box.width(), box.height());
    // Shifts the box's corner to the layer's origin: with `left` at 100, canvas pixel 100 lands on
    // 0.
    shown.sprite.paint(*shown.layer, Matrix::translation(-box.left, -box.top) * stageToPixels_);
  }
  canvas.drawLayer(*shown.layer, box.left, box.top);
}

}  // namespace avatar
