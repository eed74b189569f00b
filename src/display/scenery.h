#pragma once

#include <functional>
#include <vector>

#include "display/canvas.h"
#include "display/clip.h"

namespace avatar {

/// One piece of what the stage shows now.
struct Sprite {
  Rect bounds;            ///< In stage units; what is painted outside is cut off.
  std::vector<int> look;  ///< Sprites with equal bounds and looks paint the same.
  bool worthKeeping;      ///< Whether its pixels are likely to be needed again.
  std::function<void(Canvas&, const Matrix& stageToPixels)> paint;

  /// The pixels that it covers; sprites that share an edge share no pixel and leave none out.
  PixelBox pixels(const Matrix& stageToPixels) const;

  /// Paints it inside its bounds.
  void draw(Canvas& canvas, const Matrix& stageToPixels) const;
};

/// Where a clip takes taps, in stage units.
struct TapArea {
  Clip* clip;
  Rect box;
};

/// Gives the clips their looks and places.
class Scenery {
 public:
  virtual ~Scenery() = default;

  /// What the clips show now, from back to front.
  virtual std::vector<Sprite> sprites() const = 0;

  /// Where the clips take taps now; no two areas overlap.
  virtual std::vector<TapArea> tapAreas() const = 0;
};

}  // namespace avatar
