/*
 * Links the three nose pages with arrows and makes each nose button set the shape on the portrait.
 */
#include "nose_mouth/noses.h"

#include "shell/arrows.h"
#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr Section kNose = sectionOf("Nose");
constexpr int kNoses = 34;

}  // namespace

void addNoses(PageRegistry& pages) {
  wireRestedArrow(pages.at(180), kForward, "ArrowF4", 181);
  wireArrow(pages.at(181), kBack, "ArrowB4", 180);
  wireRestedArrow(pages.at(181), kForwardB, "ArrowF5", 182);
  wireArrow(pages.at(182), kBackB, "ArrowB5", 181);

  for (int shape = 1; shape <= kNoses; ++shape) {
    Page& page = pages.at(kNose.pageOfButton(shape));
    page.wire(member("Nose", shape), named("Nose", shape, "a"), [=](Editor& editor) {
      // The shape is a frame, set on all 14 members of both families, so a member shown later
      // already has the chosen nose.
      editor.family("Noses").showFrame(shape);
      editor.family("NosesF").showFrame(shape);
      editor.highlight("Nose", shape);
    });
  }
}

}  // namespace avatar
