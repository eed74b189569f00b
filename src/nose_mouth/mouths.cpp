/*
 * Links the four mouth pages with arrows and gives each mouth button and lip colour its action.
 */
#include "nose_mouth/mouths.h"

#include "shell/arrows.h"
#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr Section kMouth = sectionOf("Mouth");
// Must not exceed the inventory's run of `Mouth` buttons, as `highlight` throws for a missing
// clip.
constexpr int kMouths = 48;

void wireLipColours(Page& page) {
  for (int colour = 1; colour <= kToneSwatches; ++colour)
    page.wire(member("Tone", colour), named("Lipcolor", colour), [=](Editor& editor) {
      // Colour 7 shows the seventh lipstick and hides the other 17.
      editor.family("Lipstick").showOnly(colour);
      editor.mark("Tone", colour);
    });
}

}  // namespace

void addMouths(PageRegistry& pages) {
  wireRestedArrow(pages.at(200), kForward, "ArrowF6", 201);
  wireRestedArrow(pages.at(201), kForwardB, "ArrowF6b", 202);
  wireArrow(pages.at(201), kBack, "ArrowB6", 200);
  wireArrow(pages.at(202), kBack, "ArrowB6b", 201);
  wireRestedArrow(pages.at(202), kForwardB, "ArrowF6c", 203);
  wireArrow(pages.at(203), kBack, "ArrowB6c", 202);

  for (int shape = 1; shape <= kMouths; ++shape) {
    Page& page = pages.at(kMouth.pageOfButton(shape));
    page.wire(member("Mouth", shape), named("Mouth", shape, "a"), [=](Editor& editor) {
      editor.family("Lips").showFrame(shape);
      editor.highlight("Mouth", shape);
      // Hidden lipsticks take the new shape too, so a colour chosen later already fits the lips.
      editor.family("Lipstick").showFrame(shape);
    });
  }
  wireLipColours(pages.at(kMouth.firstPage()));
}

}  // namespace avatar
