#pragma once

#include <memory>
#include <vector>

#include "display/scenery.h"

namespace avatar {

/// Keeps one canvas up to date, painting only the sprites that changed and reusing the rest.
class Compositor {
 public:
  explicit Compositor(const Matrix& stageToPixels = {}) : stageToPixels_(stageToPixels) {}

  /// Makes the canvas show the sprites, which must cover the stage. Returns the pixels it touched.
  PixelBox update(Canvas& canvas, std::vector<Sprite> sprites);

 private:
  struct Shown {
    Sprite sprite;
    PixelBox box;
    std::unique_ptr<Canvas> layer;  ///< Its pixels, if they are kept.
  };

  PixelBox replaceShown(std::vector<Sprite> sprites);
  void draw(Canvas& canvas, Shown& shown) const;

  Matrix stageToPixels_;
  std::vector<Shown> shown_;
};

}  // namespace avatar
