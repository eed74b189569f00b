/*
 * Makes the sprite of one control: a tab, an arrow, a swatch, a scene button or an option button.
 * ControlSprites works out the control's place and name and fetches the shared interface drawing.
 * The kinds differ in their look, their layer and the face they paint; `animated` sets that face
 * into the layer's slot and runs the layer's animation by the clip's frame.
 */
#include "artwork/controls.h"

#include "artwork/figure.h"
#include "artwork/layout.h"
#include "artwork/previews.h"
#include "artwork/sprite_maker.h"
#include "artwork/swatches.h"
#include "shell/sections.h"

namespace avatar {
namespace {

// The order of the members matters: the place and the name are worked out from the ones above
// them, and a caller gives just the first three.
struct ControlSprites {
  const ArtLibrary& art;
  const EditorClip& control;
  int page;
  Rect place = placeOf(art, control, page);
  Membership name = membershipOf(control.name());
  Drawing controls = art.drawing("interface/controls");

  // An animation is at rest on the frame before its first, so that its first already shows the tap.
  int timeSince(int firstFrame) const { return std::max(0, control.frame() - firstFrame + 1); }

  // A layer of the controls whose slot `paintFace` fills, as far into its animation as the clip is.
  Sprite animated(
      Look look, std::string_view layer, int time,
      std::function<void(const Brush&)> paintFace = [](const Brush&) {}) const {
    // The time is part of the look, so a control in mid-animation has a different look from the
    // same control at rest.
    look.numbers.push_back(time);
    // The face gets time 0, so the control's press or highlight does not set the face's own
    // motions going.
    const auto fillSlot = [=](std::string_view, const Brush& there) { paintFace(there.after(0)); };
    // The place and the nodes are copied by name because a plain capture would hold `this`, and
    // the ControlSprites is gone once controlSprite returns.
    const auto paint = [=, place = place, nodes = controls[layer]](const Brush& brush) {
      centredOn(brush, place).after(time).paint(nodes, fillSlot);
    };
    return makeSprite(art, place, std::move(look), paint);
  }

  Sprite button(Look look, std::string_view crop,
                std::function<void(const Brush&)> paintOption) const {
    const Drawing crops = art.drawing("interface/crops");
    const std::string own = member(crop, name.number);
    // Maps the cropped part of the full picture onto the preview box. A crop for this very number
    // wins over the general one.
    const Matrix cropped =
        Matrix::fitting(crops.box(crops.has(own) ? own : crop), controls.box("preview"));
    return animated(std::move(look), "button", timeSince(kHighlightFrame),
                    [=](const Brush& brush) { paintOption(brush.within(cropped)); });
  }

  Sprite optionButton(const Preview& preview) const {
    const Layer guide = controls[std::string(preview.crop) + "-guide"];
    // Holds the section's first page in place of the current one, so moving within a section
    // leaves this part of the look unchanged. The page must belong to a section.
    const Look look{SpriteKind::Button, {sectionOnPage(page)->firstPage()}, preview.portrait};
    return button(look, preview.crop, [=](Brush brush) {
      paintFigure(brush, preview.portrait);
      // The guide's borrowed shapes follow the head of the face being previewed, so the outline is
      // set before the guide is painted. If the crop has no guide, the layer is empty and adds
      // nothing.
      brush.borrowed = brush.art.option("faces", preview.portrait.face).outline("head");
      brush.paint(guide);
    });
  }

  Sprite sceneButton(int backdrop) const {
    return button(
        {SpriteKind::Button, {page, backdrop}}, "scene",
        [=, scene = name.number](const Brush& brush) { paintBackground(brush, backdrop, scene); });
  }

  // The worn skin is in the look because the swatch is painted with that skin's row, so a new skin
  // must give a new look.
  Sprite swatch(int skin) const {
    return animated({SpriteKind::Swatch, {page, skin}}, "swatch", timeSince(kMarkFrame),
                    [=, name = name, page = page](const Brush& brush) {
                      paintSwatch(brush.with(Palette::Skin, skin), name, page);
                    });
  }

  Sprite tab() const {
    const Layer icon = art.drawing("interface/tab-icons")[control.name()];
    return animated({SpriteKind::Tab, {}}, "tab", timeSince(kPressFrame),
                    [=](const Brush& brush) { brush.paint(icon); });
  }

  // Gives no face, so the default painter leaves a slot empty.
  Sprite arrow() const {
    return animated({SpriteKind::Arrow, {}}, areaName(control.name(), control.kind, page),
                    timeSince(kPressFrame));
  }
};

}  // namespace

Sprite controlSprite(const ArtLibrary& art, Editor& editor, const EditorClip& control, int page,
                     const Portrait& worn) {
  const ControlSprites sprites{art, control, page};
  if (control.kind == ClipKind::Tab) return sprites.tab();
  if (control.kind == ClipKind::Arrow) return sprites.arrow();
  if (control.kind == ClipKind::Swatch) return sprites.swatch(worn.skin);
  // What is left is a button: the BG_type family shows a scene on the current backdrop, and the
  // others show the person with the option tried on.
  if (sprites.name.family == "BG_type") return sprites.sceneButton(editor.backdrops().shown());
  return sprites.optionButton(previewOf(editor, sprites.name, page, worn));
}

}  // namespace avatar
