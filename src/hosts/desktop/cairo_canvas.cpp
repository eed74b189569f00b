/*
 * Draws paths, clips and layers into a Cairo image surface. Fills, strokes and clears set the
 * matrix, path and colour they need on one shared context, so they don't depend on what an earlier
 * call left there. The clip is the exception: it lives on Cairo's stack of saved states. Layers
 * are canvases of their own, painted onto this one pixel for pixel.
 */
#include "hosts/desktop/cairo_canvas.h"

#include <array>
#include <stdexcept>
#include <string>

namespace avatar {
namespace {

struct CairoTracer {
  cairo_t* context;

  void moveTo(Point p) const { cairo_move_to(context, p.x, p.y); }
  void lineTo(Point p) const { cairo_line_to(context, p.x, p.y); }
  void curveTo(Point a, Point b, Point p) const {
    cairo_curve_to(context, a.x, a.y, b.x, b.y, p.x, p.y);
  }
  void close() const { cairo_close_path(context); }
};

// How many pixels a flattened curve may stray: too few to see, and quicker than the default.
constexpr double kCurveTolerance = 0.2;

// In the order of `Pen::Cap` and `Pen::Join`.
constexpr std::array kCaps = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
// The pen's values index these arrays directly, so a new cap or join needs an entry at the same
// position.
constexpr std::array kJoins = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_BEVEL};

}  // namespace

CairoCanvas::CairoCanvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
  // Cairo returns an object in an error state rather than null, and a context made for a failed
  // surface takes over its error. This one check therefore covers both.
  if (const cairo_status_t status = cairo_status(context_.get()); status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cannot make a canvas: ") +
                             cairo_status_to_string(status));
  cairo_set_tolerance(context_.get(), kCurveTolerance);
  cairo_set_miter_limit(context_.get(), Pen::kMitreLimit);
}

std::span<const std::uint32_t> CairoCanvas::pixels() const {
  // Cairo may hold back drawing, so the surface is flushed before its memory is read. One span can
  // cover the image because ARGB32 rows take exactly four bytes a pixel, with no padding between
  // them.
  cairo_surface_flush(surface_.get());
  return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get())),
          static_cast<std::size_t>(width()) * height()};
}

void CairoCanvas::fill(const Path& path, const Matrix& toPixels, Colour colour, FillRule rule) {
  setPath(path, toPixels);
  setColour(colour);
  setRule(rule);
  cairo_fill(context_.get());
}

void CairoCanvas::stroke(const Path& path, const Matrix& toPixels, Colour colour, const Pen& pen) {
  cairo_t* context = context_.get();
  setPath(path, toPixels);
  setColour(colour);
  const std::array<double, 2> dashes = {pen.dash, pen.gap};
  // A count of zero dashes gives a solid line, so the dash length has no effect without a gap.
  // Dashes and line width are in the path's units and are scaled by the matrix that setPath left
  // in place.
  cairo_set_dash(context, dashes.data(), pen.gap > 0 ? dashes.size() : 0, 0);
  cairo_set_line_width(context, pen.width);
  cairo_set_line_cap(context, kCaps[static_cast<std::size_t>(pen.cap)]);
  cairo_set_line_join(context, kJoins[static_cast<std::size_t>(pen.join)]);
  cairo_stroke(context);
}

void CairoCanvas::clear(const PixelBox& box, Colour colour) {
  setPath(box);
  setColour(colour);
  // SOURCE replaces the old pixels, alpha included, where OVER would let them show through a
  // see-through colour. OVER must be set again for the fills and strokes that follow.
  cairo_set_operator(context_.get(), CAIRO_OPERATOR_SOURCE);
  cairo_fill(context_.get());
  cairo_set_operator(context_.get(), CAIRO_OPERATOR_OVER);
}

void CairoCanvas::pushClip(const Path& path, const Matrix& toPixels, FillRule rule) {
  // Cairo can only narrow a clip, so the state is saved first for popClip to bring back. Each
  // pushClip needs exactly one popClip, in reverse order.
  cairo_save(context_.get());
  setPath(path, toPixels);
  setRule(rule);
  cairo_clip(context_.get());
}

void CairoCanvas::pushClip(const PixelBox& box) {
  cairo_save(context_.get());
  setPath(box);
  cairo_clip(context_.get());
}

void CairoCanvas::popClip() { cairo_restore(context_.get()); }

std::unique_ptr<Canvas> CairoCanvas::makeLayer(int width, int height) const {
  return std::make_unique<CairoCanvas>(width, height);
}

void CairoCanvas::drawLayer(const Canvas& layer, int left, int top) {
  cairo_t* context = context_.get();
  cairo_save(context);
  // Without a matrix, left and top count whole pixels of this canvas. The layer has to be a
  // CairoCanvas, as those from makeLayer are, since the cast does not check it.
  cairo_identity_matrix(context);
  cairo_set_source_surface(context, static_cast<const CairoCanvas&>(layer).surface_.get(), left,
                           top);
  cairo_paint(context);
  cairo_restore(context);
}

void CairoCanvas::setPath(const Path& path, const Matrix& m) {
  const cairo_matrix_t matrix = {m.a, m.b, m.c, m.d, m.e, m.f};
  // Cairo transforms points as they are added, so the matrix must be set before the path is
  // traced. The path starts out empty because fill, stroke and clip each use up theirs.
  cairo_set_matrix(context_.get(), &matrix);
  path.trace(CairoTracer{context_.get()});
}

void CairoCanvas::setPath(const PixelBox& box) {
  cairo_identity_matrix(context_.get());
  cairo_rectangle(context_.get(), box.left, box.top, box.width(), box.height());
}

void CairoCanvas::setColour(Colour colour) {
  // Dividing by a double keeps the fraction: a channel of 51 becomes 0.2. Cairo multiplies by the
  // alpha itself.
  constexpr double kFull = UINT8_MAX;
  cairo_set_source_rgba(context_.get(), colour.red / kFull, colour.green / kFull,
                        colour.blue / kFull, colour.alpha / kFull);
}

void CairoCanvas::setRule(FillRule rule) {
  cairo_set_fill_rule(context_.get(), rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                : CAIRO_FILL_RULE_WINDING);
}

}  // namespace avatar
