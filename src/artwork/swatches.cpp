/*
 * Picks the palette and row, or the eye, that a swatch shows. paintSwatch chooses by family, and
 * as the family "Tone" serves several sections, paintTone goes on to choose by the page's tab. The
 * choice ends in a layer of the swatches drawing, painted as a rule through a brush set to the
 * wanted colour.
 */
#include "artwork/swatches.h"

#include "artwork/figure.h"
#include "clothes_background/shirts.h"
#include "eyes/eye_shapes.h"
#include "hair_accessories/glasses_groups.h"
#include "shell/sections.h"

namespace avatar {
namespace {

void paintColour(const Brush& brush, Palette palette, int row) {
  brush.with(palette, row).paint(brush.art.drawing("interface/swatches")[paletteName(palette)]);
}

void paintTone(const Brush& brush, int number, int page) {
  const Drawing swatches = brush.art.drawing("interface/swatches");
  // The section is used without a null test, so the page must belong to one.
  const std::string_view tab = sectionOnPage(page)->tab;
  // On the eye pages, swatch kSwatchesBeforeShadows + 1 is shadow 1, and a number past the last
  // shadow colour gets the layer "none". Other tabs ignore this value.
  const int shadow = number - kSwatchesBeforeShadows;
  if (tab == "Face")
    paintColour(brush, Palette::Skin, number);
  else if (tab == "Eye" && shadow > kEyeShadowColours)
    brush.paint(swatches["none"]);
  else if (tab == "Eye")
    paintColour(brush, Palette::EyeShadow, shadow);
  else if (tab == "Mouth")
    paintColour(brush, Palette::Lips, number);
  else if (tab == "Hair")
    paintColour(brush, Palette::Hair, number);
  else if (isShirtColourPage(page))
    brush.with(Palette::Cloth, number).paint(swatches["two-cloths"]);
  else
    paintColour(brush, Palette::Cloth, number);
}

void paintEye(const Brush& brush, std::string_view layer, const EyeChoice& eye) {
  // The slot's name is ignored, so whatever slot the layer has is filled with the pupil.
  const auto fillSlot = [&](std::string_view, const Brush& there) {
    paintPupil(there, eye.shape, eye.style);
  };
  brush.with(Palette::Iris, eye.iris)
      .paint(brush.art.drawing("interface/swatches")[layer], fillSlot);
}

}  // namespace

void paintSwatch(const Brush& brush, Membership swatch, int page) {
  const auto [family, number] = swatch;
  if (family == "Tone") {
    paintTone(brush, number, page);
  } else if (family == "BG_Tone") {
    paintColour(brush, Palette::Backdrop, number);
  } else if (family == "Pupil") {
    // The iris is held at 1, so on one page these swatches differ only in pupil style.
    paintEye(brush, "pupil", {eyeOnPage(page).shape, number, 1});
  } else if (family == "Pupile_Color") {
    paintEye(brush, "iris", {eyeOnPage(page).shape, eyeOnPage(page).style, number});
  } else {
    const GlassesGroup& group = groupOnPage(page);
    // The group's pages count up by lens colour: its first page gives 1, the next 2.
    const int colourOfPage = page - group.firstPage + 1;
    // A "Lens" swatch shows its own colour in shade 1; otherwise the number is a shade of the
    // page's colour.
    paintColour(brush, lensPalette(group),
                family == "Lens" ? group.frameOf(number, 1) : group.frameOf(colourOfPage, number));
  }
}

}  // namespace avatar
