#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace avatar {

/// A position, with y growing downwards.
struct Point {
  float x = 0;
  float y = 0;
};

/// An upright rectangle.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool operator==(const Rect&) const = default;

  /// The middle of the rectangle.
  Point centre() const { return {x + width / 2, y + height / 2}; }

  /// Whether the point is inside; the right and bottom edges belong to the neighbour.
  bool contains(Point p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
};

/// A block of whole pixels; `right` and `bottom` are the first ones outside it.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const PixelBox&) const = default;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return width() <= 0 || height() <= 0; }

  /// The pixels that are in both boxes.
  PixelBox overlap(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  /// The smallest box that holds both.
  PixelBox joined(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};

/// An affine transform, with its six numbers in SVG's order.
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  bool operator==(const Matrix&) const = default;

  static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

  /// Turns clockwise on screen.
  static Matrix rotation(float degrees, Point about = {}) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return Matrix{cos, sin, -sin, cos, about.x, about.y} * translation(-about.x, -about.y);
  }

  /// Scales and centres `from` to the largest size that fits in `to`.
  static Matrix fitting(const Rect& from, const Rect& to) {
    const float scale = std::min(to.width / from.width, to.height / from.height);
    return translation(to.centre().x, to.centre().y) * scaling(scale, scale) *
           translation(-from.centre().x, -from.centre().y);
  }

  /// The transform that applies `m` first and then this one.
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
  }

  /// Where the point lands.
  Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

  /// The factor by which areas grow; negative for a mirror image.
  float determinant() const { return a * d - b * c; }
};

}  // namespace avatar
