/*
 * Translates canvas operations into calls to the browser, which knows each canvas by number.
 * Fills, strokes and clips first go through `setPath`, which begins a path on this canvas and
 * traces the shape into it. The `path_` call that follows names no canvas, so no other path may be
 * begun in between.
 */
#include "hosts/web/web_canvas.h"

#include "hosts/web/browser.h"

namespace avatar {
namespace {

struct BrowserTracer {
  void moveTo(Point p) const { path_move(p.x, p.y); }
  void lineTo(Point p) const { path_line(p.x, p.y); }
  void curveTo(Point a, Point b, Point p) const { path_curve(a.x, a.y, b.x, b.y, p.x, p.y); }
  void close() const { path_close(); }
};

// Packs red into the highest byte and alpha into the lowest: 0x12, 0x34, 0x56 and 0x78 give
// 0x12345678. Red is widened to unsigned first, as shifting an `int` by 24 could reach its sign
// bit.
std::uint32_t rgba(Colour c) {
  return std::uint32_t{c.red} << 24 | c.green << 16 | c.blue << 8 | c.alpha;
}

}  // namespace

WebCanvas::WebCanvas(int width, int height, Place place)
    : number_(canvas_open(width, height, place == Place::OnPage)) {}

WebCanvas::~WebCanvas() { canvas_close(number_); }

void WebCanvas::fill(const Path& path, const Matrix& toPixels, Colour colour, FillRule rule) {
  setPath(path, toPixels);
  path_fill(rgba(colour), rule == FillRule::EvenOdd);
}

void WebCanvas::stroke(const Path& path, const Matrix& toPixels, Colour colour, const Pen& pen) {
  setPath(path, toPixels);
  path_stroke(rgba(colour), pen.width, static_cast<int>(pen.cap), static_cast<int>(pen.join),
              Pen::kMitreLimit, pen.dash, pen.gap);
}

void WebCanvas::clear(const PixelBox& box, Colour colour) {
  // The empty path still begins a new one, which keeps earlier shapes out of the box.
  setPath({}, {});
  path_box(box.left, box.top, box.width(), box.height(), true);
  path_fill(rgba(colour), false);
}

void WebCanvas::pushClip(const Path& path, const Matrix& toPixels, FillRule rule) {
  setPath(path, toPixels);
  path_clip(rule == FillRule::EvenOdd);
}

void WebCanvas::pushClip(const PixelBox& box) {
  setPath({}, {});
  path_box(box.left, box.top, box.width(), box.height(), false);
  path_clip(false);
}

void WebCanvas::popClip() { canvas_unclip(number_); }

std::unique_ptr<Canvas> WebCanvas::makeLayer(int width, int height) const {
  return std::make_unique<WebCanvas>(width, height);
}

void WebCanvas::drawLayer(const Canvas& layer, int left, int top) {
  // The layer must be a `WebCanvas`, as those from `makeLayer` are.
  canvas_draw(number_, static_cast<const WebCanvas&>(layer).number_, left, top);
}

void WebCanvas::setPath(const Path& path, const Matrix& m) const {
  canvas_begin(number_, m.a, m.b, m.c, m.d, m.e, m.f);
  path.trace(BrowserTracer{});
}

}  // namespace avatar
