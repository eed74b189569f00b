/*
 * Links the four eye-shape pages by arrows and wires the shape buttons and shadow swatches. A
 * shape button opens the shape's first pupil page and sets eye and shadow to match; a shadow
 * swatch picks which shadow colour is visible.
 */
#include "eyes/eye_pages.h"

#include "eyes/eye_shapes.h"
#include "shell/arrows.h"
#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr Section kEye = sectionOf("Eye");

void wireShadows(Page& page) {
  // The extra turn is the swatch for no shadow: `Tone` 18, after 10 to 17 for the eight colours.
  for (int colour = 1; colour <= kEyeShadowColours + 1; ++colour)
    page.wire(member("Tone", kSwatchesBeforeShadows + colour), named("EyeShadow", colour),
              [=](Editor& editor) {
                if (colour <= kEyeShadowColours)
                  editor.family("Eyes_Shadow").showOnly(colour);
                else
                  editor.family("Eyes_Shadow").hide();
              });
}

}  // namespace

void addEyeShapes(PageRegistry& pages) {
  wireRestedArrow(pages.at(20), kForward, "ArrowF3a", 69);
  wireRestedArrow(pages.at(69), kForward, "ArrowF3b", 108);
  wireArrow(pages.at(69), kBack, "ArrowB3a", 20);
  wireArrow(pages.at(108), kBack, "ArrowB3b", 69);
  wireRestedArrow(pages.at(108), kForward, "ArrowF3c", 137);
  wireArrow(pages.at(137), kBack, "ArrowB3c", 108);

  for (int shape = 1; shape <= kEyeShapeCount; ++shape) {
    Page& page = pages.at(kEye.pageOfButton(shape));
    page.wire(member("eye", shape), named("eye", shape), [=](Editor& editor) {
      // Shape 2, for instance, opens page 25 and puts `Eyes` on frame 20 but the shadows on frame
      // 2.
      editor.showFrame(eyeShape(shape).firstPage);
      editor.clip("Eyes").showFrame(eyeShape(shape).firstFrame);
      editor.highlight("eye", shape);
      editor.family("Eyes_Shadow").showFrame(shape);
    });
  }
  wireShadows(pages.at(kEye.firstPage()));
}

}  // namespace avatar
