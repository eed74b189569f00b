#pragma once

#include <cstdint>
#include <memory>

#include "display/geometry.h"
#include "display/path.h"

namespace avatar {

/// An sRGB colour whose channels are not multiplied by its alpha.
struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  bool operator==(const Colour&) const = default;
};

/// Which parts of an outline that crosses itself are inside.
enum class FillRule : std::uint8_t { NonZero, EvenOdd };

/// How an outline is stroked. A `dash` and `gap` of zero make a solid line.
struct Pen {
  enum class Cap : std::uint8_t { Butt, Round, Square };
  enum class Join : std::uint8_t { Mitre, Round, Bevel };

  static constexpr float kMitreLimit = 4;

  float width = 1;
  float dash = 0;
  float gap = 0;
  Cap cap = Cap::Butt;
  Join join = Join::Mitre;
};

/// A raster to draw on. Each matrix takes a path's units to pixels and can be inverted.
class Canvas {
 public:
  virtual ~Canvas() = default;

  /// Paints the inside of the path.
  virtual void fill(const Path& path, const Matrix& toPixels, Colour colour, FillRule rule) = 0;

  /// Paints along the path.
  virtual void stroke(const Path& path, const Matrix& toPixels, Colour colour, const Pen& pen) = 0;

  /// Replaces the box's pixels with the colour, alpha included.
  virtual void clear(const PixelBox& box, Colour colour) = 0;

  /// Keeps all drawing inside the path until the matching `popClip`.
  virtual void pushClip(const Path& path, const Matrix& toPixels, FillRule rule) = 0;

  /// Keeps all drawing inside the box until the matching `popClip`.
  virtual void pushClip(const PixelBox& box) = 0;

  /// Ends the latest clip.
  virtual void popClip() = 0;

  /// Makes a see-through canvas that `drawLayer` can lay over this one.
  virtual std::unique_ptr<Canvas> makeLayer(int width, int height) const = 0;

  /// Lays a canvas from `makeLayer` over this one, pixel on pixel.
  virtual void drawLayer(const Canvas& layer, int left, int top) = 0;
};

}  // namespace avatar
