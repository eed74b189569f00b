#pragma once

#include <cstdint>
#include <span>

#include "display/geometry.h"

namespace avatar {

/// A view of an outline. Each point is stored as its step from the one before, which packs well.
struct Path {
  enum class Verb : std::uint8_t { Move, Line, Curve, Close };

  static constexpr float kStepsPerUnit = 20;

  std::span<const Verb> verbs;
  const std::int16_t* steps = nullptr;

  /// Calls `moveTo`, `lineTo`, `curveTo` and `close` on `tracer` along the outline.
  template <typename Tracer>
  void trace(Tracer&& tracer) const {
    const std::int16_t* step = steps;
    std::int16_t x = 0;
    std::int16_t y = 0;
    const auto next = [&] {
      x = static_cast<std::int16_t>(x + *step++);
      y = static_cast<std::int16_t>(y + *step++);
      return Point{x / kStepsPerUnit, y / kStepsPerUnit};
    };
    for (const Verb verb : verbs) {
      if (verb == Verb::Move) {
        tracer.moveTo(next());
      } else if (verb == Verb::Line) {
        tracer.lineTo(next());
      } else if (verb == Verb::Curve) {
        const Point first = next();
        const Point second = next();
        tracer.curveTo(first, second, next());
      } else {
        tracer.close();
      }
    }
  }

  /// The smallest rectangle that holds every point and control point after `transform`.
  Rect bounds(const Matrix& transform = {}) const;
};

}  // namespace avatar
