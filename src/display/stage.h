#pragma once

#include "display/scenery.h"

namespace avatar {

inline constexpr int kStageWidth = 640;
inline constexpr int kStageHeight = 1180;

/// Steps the clips, delivers taps to them and draws them. Positions are in stage units.
class Stage {
 public:
  /// Brings the outermost clip on screen; nothing else may be called before.
  void present(Clip& root, const Scenery& scenery);

  /// One step of the frame loop.
  void step() { root_->step(); }

  /// A finger goes down.
  void press(Point where) { pressed_ = clipAt(where); }

  /// The finger lifts: a tap, if it is on the clip on which it went down.
  void release(Point where);

  const Scenery& scenery() const { return *scenery_; }

  /// Draws what falls in `area` from its paths, one pixel to a unit.
  void draw(Canvas& canvas, const PixelBox& area) const;

 private:
  Clip* clipAt(Point where) const;

  Clip* root_ = nullptr;
  const Scenery* scenery_ = nullptr;
  Clip* pressed_ = nullptr;
};

}  // namespace avatar
