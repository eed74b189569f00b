#pragma once

#include "app/app.h"
#include "display/compositor.h"

namespace avatar {

/// Shows the app on a host's canvas: the stage centred and scaled to fit, above the banner if any.
class Screen {
 public:
  /// Takes over a canvas of that size, which must outlive it. Make another when the size changes.
  Screen(App& app, Canvas& canvas, int width, int height);

  /// All of the canvas.
  const PixelBox& whole() const { return whole_; }

  /// Brings the canvas up to date and returns the pixels that changed.
  PixelBox update();

  /// The stage position under a pixel.
  Point toStage(Point pixel) const;

 private:
  void paintSurround();

  App& app_;
  Canvas& canvas_;
  PixelBox whole_;
  Matrix stageToPixels_;
  Compositor compositor_;
  bool fresh_ = true;
};

/// The height, in stage units, of the stage together with the banner if there is one.
float screenHeight(App& app);

}  // namespace avatar
