/*
 * Measures an outline by tracing it and keeping the least and greatest transformed coordinates;
 * curves count by their control points, so the box may be larger than the curve.
 */
#include "display/path.h"

#include <limits>

namespace avatar {
namespace {

struct BoundsTracer {
  static constexpr float kFar = std::numeric_limits<float>::max();

  Matrix transform;
  // The extremes start reversed, so the first point replaces both.
  Point least{kFar, kFar};
  Point most{-kFar, -kFar};

  void moveTo(Point point) {
    const Point p = transform(point);
    least = {std::min(least.x, p.x), std::min(least.y, p.y)};
    most = {std::max(most.x, p.x), std::max(most.y, p.y)};
  }
  void lineTo(Point point) { moveTo(point); }
  void curveTo(Point first, Point second, Point end) {
    for (const Point point : {first, second, end}) moveTo(point);
  }
  void close() {}
};

}  // namespace

Rect Path::bounds(const Matrix& transform) const {
  if (verbs.empty()) return {};
  BoundsTracer box{transform};
  trace(box);
  return {box.least.x, box.least.y, box.most.x - box.least.x, box.most.y - box.least.y};
}

}  // namespace avatar
