#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

#include "display/canvas.h"

namespace avatar {

/// A canvas in memory, drawn by Cairo. It starts see-through.
class CairoCanvas final : public Canvas {
 public:
  CairoCanvas(int width, int height);

  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }

  /// The pixels row by row, each as 0xAARRGGBB with its channels multiplied by its alpha.
  std::span<const std::uint32_t> pixels() const;

  void fill(const Path& path, const Matrix& toPixels, Colour colour, FillRule rule) override;
  void stroke(const Path& path, const Matrix& toPixels, Colour colour, const Pen& pen) override;
  void clear(const PixelBox& box, Colour colour) override;
  void pushClip(const Path& path, const Matrix& toPixels, FillRule rule) override;
  void pushClip(const PixelBox& box) override;
  void popClip() override;
  std::unique_ptr<Canvas> makeLayer(int width, int height) const override;
  void drawLayer(const Canvas& layer, int left, int top) override;

 private:
  void setPath(const Path& path, const Matrix& toPixels);
  void setPath(const PixelBox& box);
  void setColour(Colour colour);
  void setRule(FillRule rule);

  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace avatar
