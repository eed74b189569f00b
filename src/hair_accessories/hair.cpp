/*
 * Wires the arrows that join pages 220 to 223, the style buttons and the colour swatches. Styles
 * and colours act on the same families in kHairSets: a style sets their frame, and a colour sets
 * which member is shown.
 */
#include "hair_accessories/hair.h"

#include "shell/arrows.h"
#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr Section kHair = sectionOf("Hair");
constexpr int kHairStyles = 44;

void wireHairColours(Page& page) {
  for (int colour = 1; colour <= kToneSwatches; ++colour)
    page.wire(member("Tone", colour), named("Tone", colour, "color_h"), [=](Editor& editor) {
      for (const char* set : kHairSets) editor.family(set).showOnly(colour);
      editor.mark("Tone", colour);
    });
}

}  // namespace

void addHair(PageRegistry& pages) {
  wireRestedArrow(pages.at(220), kForward, "ArrowF7", 221);
  wireRestedArrow(pages.at(221), kForwardB, "ArrowF8", 222);
  wireArrow(pages.at(221), kBack, "ArrowB7", 220);
  wireArrow(pages.at(222), kBackB, "ArrowB8", 221);
  wireRestedArrow(pages.at(222), kForwardB, "ArrowF9", 223);
  wireArrow(pages.at(223), kBackB, "ArrowB9", 222);

  for (int style = 1; style <= kHairStyles; ++style) {
    Page& page = pages.at(kHair.pageOfButton(style));
    page.wire(member("Hair", style), named("Hair", style, "a"), [=](Editor& editor) {
      for (const char* set : kHairSets) editor.family(set).showFrame(style);
      editor.highlight("Hair", style);
      // Glasses 13 take their frame from the hair style, so it is set here with each change of
      // style, whether or not they are worn.
      editor.clip("Specs_13").showFrame(style);
    });
  }
  Page& firstPage = pages.at(kHair.firstPage());
  wireHairColours(firstPage);
  // The swatches are wired once, on the first page, and the main pages take them over from there.
  for (const int page : kHair.mainPages) pages.at(page).inherit(firstPage, {"Tone"});
}

}  // namespace avatar
