/*
 * Puts the stage on a host's canvas of a given size. One matrix, worked out at construction, leads
 * from stage units to pixels; the compositor draws through it, and toStage goes back through it.
 * The first update also paints the surround, which later updates leave as it is.
 */
#include "app/screen.h"

#include <utility>

#include "artwork/brush.h"

namespace avatar {
namespace {

Drawing surroundOf(App& app) { return app.art().drawing("interface/surround"); }

Matrix fitStage(App& app, const PixelBox& whole) {
  const Rect window{0, 0, static_cast<float>(whole.width()), static_cast<float>(whole.height())};
  Matrix fit = Matrix::fitting({0, 0, kStageWidth, screenHeight(app)}, window);
  // On whole pixels, straight edges stay crisp.
  fit.e = std::round(fit.e);
  fit.f = std::round(fit.f);
  return fit;
}

// Scales the two axes separately, so the box fills the area exactly even if the proportions
// differ: 10 units over 200 pixels is a factor of 20. `from` needs a width and a height above
// zero, since both are divisors.
Matrix stretching(const Rect& from, const Rect& to) {
  return Matrix::translation(to.x, to.y) *
         Matrix::scaling(to.width / from.width, to.height / from.height) *
         Matrix::translation(-from.x, -from.y);
}

}  // namespace

float screenHeight(App& app) {
  const bool banner = app.editor().platform().advertising.bannerShown();
  return kStageHeight + (banner ? surroundOf(app).box("strip").height : 0);
}

Screen::Screen(App& app, Canvas& canvas, int width, int height)
    : app_(app),
      canvas_(canvas),
      whole_{0, 0, width, height},
      stageToPixels_(fitStage(app, whole_)),
      compositor_(stageToPixels_) {}

PixelBox Screen::update() {
  const bool first = std::exchange(fresh_, false);
  // Comes before the compositor, because the margin covers the whole canvas and would hide the
  // sprites.
  if (first) paintSurround();
  const PixelBox changed = compositor_.update(canvas_, app_.stage().scenery().sprites());
  // The surround touched pixels that the compositor does not report, so the first update names the
  // whole canvas.
  return first ? whole_ : changed.overlap(whole_);
}

// Undoes the shift and the scale: with a shift of 40 and a scale of 2, pixel 100 lies at 30.
Point Screen::toStage(Point pixel) const {
  return {(pixel.x - stageToPixels_.e) / stageToPixels_.a,
          (pixel.y - stageToPixels_.f) / stageToPixels_.d};
}

void Screen::paintSurround() {
  const Drawing surround = surroundOf(app_);
  const Brush brush{app_.art(), canvas_};
  const auto cover = [&](const char* layer, const Rect& area) {
    brush.within(stretching(surround.box(layer), area)).paint(surround[layer]);
  };
  const float width = whole_.width();
  const float height = whole_.height();
  cover("margin", {0, 0, width, height});
  // Zero without a banner, since both heights are then equal. Otherwise cut down to whole pixels,
  // so 62.5 becomes 62.
  const float stripHeight = std::floor((screenHeight(app_) - kStageHeight) * stageToPixels_.d);
  if (stripHeight == 0) return;
  const Rect strip{0, height - stripHeight, width, stripHeight};
  cover("strip", strip);
  brush.within(Matrix::fitting(surround.box("strip"), strip)).paint(surround["banner"]);
}

}  // namespace avatar
