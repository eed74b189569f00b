/*
 * Paints the person and the background from option numbers. A number picks a drawing from its
 * folder, and the drawing's layers go on one over another, so the order of the calls decides what
 * covers what. The brush carries the chosen palette rows and the head's outline from part to part.
 * An option whose drawing is not found has empty layers and leaves no mark.
 */
#include "artwork/figure.h"

#include <array>
#include <string>

namespace avatar {
namespace {

Brush coloured(Brush brush, const Portrait& portrait) {
  brush.colouring.choose(Palette::Skin, portrait.skin);
  brush.colouring.choose(Palette::Hair, portrait.hairColour);
  brush.colouring.choose(Palette::Lips, portrait.lipColour);
  brush.colouring.choose(Palette::Iris, portrait.iris);
  brush.colouring.choose(Palette::EyeShadow, portrait.eyeShadow);
  brush.colouring.choose(Palette::Cloth, portrait.shirtColour);
  // Bare eyes and the pushed-up pair choose no lens row, so groupOfGlasses is not asked about
  // them.
  if (portrait.glasses != 0 && portrait.glasses != kPushedUpGlasses)
    brush.colouring.choose(lensPalette(groupOfGlasses(portrait.glasses)), portrait.lens);
  return brush;
}

// Calls `visit` for the members of a set in rising order, so a higher number is painted over a
// lower one. The loop stops at the first mask above the set, which needs masks that grow with the
// number; a set of 0 visits nothing.
template <typename Visit>
void forEachIn(int set, Visit visit) {
  for (int number = 1; only(number) <= set; ++number)
    if (set & only(number)) visit(number);
}

void paintEars(Brush brush, const Portrait& portrait) {
  const Drawing ears = brush.art.option("ears", portrait.ears);
  // Replaces the head's outline with the rim for the ears and earrings. The brush came by value,
  // so the caller's brush still lends the head.
  brush.borrowed = ears.outline("rim");
  brush.paint(ears["ears"]);
  forEachIn(portrait.earrings, [&](int number) {
    const Drawing earring = brush.art.option("earrings", number);
    brush.paint(earring["along-rim"]);
    // A piercing slot's name picks the earring layer of the same name. An earring without that
    // layer leaves the slot bare.
    brush.paint(ears["piercings"],
                [&](std::string_view anchor, const Brush& there) { there.paint(earring[anchor]); });
  });
}

void paintEyes(const Brush& brush, const Portrait& portrait) {
  const Drawing eyes = brush.art.option("eyes", portrait.eyes);
  if (portrait.eyeShadow != 0) brush.paint(eyes["shadow"]);
  brush.paint(eyes["eyes"], [&](std::string_view, const Brush& there) {
    // The light falls on both eyes from the same side, also where one mirrors the other.
    const bool mirrored = there.toPixels.determinant() < 0;
    // A second mirroring cancels the first, turning a determinant of -4 into 4, while the slot's
    // origin stays where it is.
    paintPupil(there.within(Matrix::scaling(mirrored ? -1 : 1, 1)), portrait.eyes, portrait.pupil);
  });
}

}  // namespace

// Gets the group's index from its address, so the argument must be an element of kGlassesGroups
// itself, not a copy. The third group is 2 past the start and gives MonocleLens. The palettes must
// keep the order of the groups.
Palette lensPalette(const GlassesGroup& group) {
  constexpr std::array<Palette, kGlassesGroups.size()> kOfGroup = {
      Palette::EverydayLens, Palette::SunLens, Palette::MonocleLens,
      Palette::PartyLens,    Palette::None,    Palette::GogglesLens};
  return kOfGroup[&group - kGlassesGroups.data()];
}

void paintPupil(const Brush& brush, int eyes, int pupil) {
  const std::string_view name = brush.art.option("eyes", eyes).pupil(pupil);
  brush.paint(brush.art.drawing("pupils/" + std::string(name))["pupil"]);
}

void paintFigure(const Brush& plain, const Portrait& portrait) {
  const ArtLibrary& art = plain.art;
  const Drawing face = art.option("faces", portrait.face);
  const Drawing hair = art.option("hair", portrait.hair);
  const Drawing shirt = art.option("shirts", portrait.shirt);
  const Drawing nose = art.option("noses", portrait.nose);
  const Drawing mouth = art.option("mouths", portrait.mouth);
  const Drawing detail = art.option("details", portrait.detail);
  const Layer glasses = art.option("glasses", portrait.glasses)["glasses"];
  Brush brush = coloured(plain, portrait);
  // Set before the first layer, so that shapes without a path of their own follow the chosen face.
  brush.borrowed = face.outline("head");

  // The hair comes in several layers so that the body, ears, face and glasses can go between them.
  brush.paint(hair["back"]);
  brush.paint(shirt["back"]);
  brush.paint(art.drawing("body")["body"]);
  brush.paint(face["neck-shadow"]);
  brush.paint(shirt["shirt"]);
  paintEars(brush, portrait);
  brush.paint(hair["sides"]);
  brush.paint(face["face"]);
  forEachIn(portrait.blushes,
            [&](int blush) { brush.paint(art.option("blushes", blush)["blush"]); });
  brush.paint(detail["detail"]);
  brush.paint(nose["shading"]);
  brush.paint(mouth["lips"]);
  brush.paint(mouth["colour"]);
  // A detail has two layers, one on each side of the mouth, so that part of it can cover the lips.
  brush.paint(detail["over-lips"]);
  paintEyes(brush, portrait);
  brush.paint(hair["cap"]);
  brush.paint(art.option("brows", portrait.brows)["brows"]);
  if (portrait.glasses != kPushedUpGlasses) brush.paint(glasses);
  brush.paint(nose["tip"]);
  brush.paint(hair["fringe"]);
  // Pushed-up glasses wait until after the fringe and are placed by the hair's own slot. Hair
  // without a perch shows none.
  if (portrait.glasses == kPushedUpGlasses)
    brush.paint(hair["perch"], [&](std::string_view, const Brush& there) { there.paint(glasses); });
}

// The tinted copy keeps the brush's time, so a moving scene is painted at the moment the caller
// chose.
void paintBackground(const Brush& brush, int backdrop, int scene) {
  const Brush tinted = brush.with(Palette::Backdrop, backdrop);
  tinted.paint(brush.art.drawing("backdrop")["backdrop"]);
  tinted.paint(brush.art.option("scenes", scene)["scene"]);
}

}  // namespace avatar
