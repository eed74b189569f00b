/*
 * Declares a canvas that owns a numbered canvas in the browser, opened by the constructor and
 * closed by the destructor. Drawing calls pass that number across, and layers are further canvases
 * of the same class.
 */
#pragma once

#include "display/canvas.h"

namespace avatar {

/// A 2D canvas of the browser.
class WebCanvas final : public Canvas {
 public:
  enum class Place { OffScreen, OnPage };

  WebCanvas(int width, int height, Place place = Place::OffScreen);
  // A copy would share the number, and the first of the two to be destroyed would close the
  // other's canvas.
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;
  ~WebCanvas() override;

  /// The number by which the browser's side knows it.
  int number() const { return number_; }

  void fill(const Path& path, const Matrix& toPixels, Colour colour, FillRule rule) override;
  void stroke(const Path& path, const Matrix& toPixels, Colour colour, const Pen& pen) override;
  void clear(const PixelBox& box, Colour colour) override;
  void pushClip(const Path& path, const Matrix& toPixels, FillRule rule) override;
  void pushClip(const PixelBox& box) override;
  void popClip() override;
  std::unique_ptr<Canvas> makeLayer(int width, int height) const override;
  void drawLayer(const Canvas& layer, int left, int top) override;

 private:
  void setPath(const Path& path, const Matrix& toPixels) const;

  int number_;
};

}  // namespace avatar
