/*
 * Wires the arrows between pages 5, 6 and 7 and the face-shape buttons, which leave the page as it
 * is.
 */
#include "face/face_shapes.h"

#include "shell/arrows.h"
#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr Section kFace = sectionOf("Face");
constexpr int kFaceShapes = 29;

}  // namespace

void addFaceShapes(PageRegistry& pages) {
  wireRestedArrow(pages.at(5), kForward, "ArrowF1", 6);
  wireArrow(pages.at(6), kBack, "ArrowB1", 5);
  wireRestedArrow(pages.at(6), kForwardB, "ArrowF2", 7);
  wireArrow(pages.at(7), kBackB, "ArrowB2", 6);

  for (int shape = 1; shape <= kFaceShapes; ++shape) {
    Page& page = pages.at(kFace.pageOfButton(shape));
    page.wire(member("chin", shape), named("chin", shape, "a"), [=](Editor& editor) {
      // The chins, both details and the shadow number their frames by shape, so all of them must
      // get the same number to fit together.
      editor.family("Chins").showFrame(shape);
      editor.clip("Details_7").showFrame(shape);
      editor.clip("Details_8").showFrame(shape);
      editor.clip("Chins_shadow").showFrame(shape);
      editor.highlight("chin", shape);
    });
  }
}

}  // namespace avatar
