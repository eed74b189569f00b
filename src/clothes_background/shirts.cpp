/*
 * Wires the shirt buttons, the arrows between pages 300, 302 and 306, and the colour swatches. A
 * shirt button shows that shirt alone and opens its colour page: its own for the four in
 * `kColourPages`, otherwise the page its button is on. A swatch sets the frame of the shirts, so
 * frame number and colour number agree up to a shirt's colour count.
 */
#include "clothes_background/shirts.h"

#include <algorithm>

#include "shell/arrows.h"
#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr Section kShirt = sectionOf("Shirt");
constexpr int kShirts = 35;

struct ColourPage {
  int shirt;
  int page;
  int colours;
};

constexpr ColourPage kColourPages[] = {{14, 301, 17}, {21, 303, 17}, {26, 304, 18}, {27, 305, 18}};

// Most shirts have all the colours, on the page of their button.
ColourPage colourPageOf(int shirt) {
  for (const ColourPage& own : kColourPages)
    if (own.shirt == shirt) return own;
  return {shirt, kShirt.pageOfButton(shirt), kToneSwatches};
}

void wireColours(PageRegistry& pages, int page, int colours) {
  const std::string ending = named("color_s", page - kShirt.firstPage() + 1);
  for (int colour = 1; colour <= colours; ++colour)
    pages.at(page).wire(member("Tone", colour), named("Tone", colour, ending), [=](Editor& editor) {
      // Every shirt takes the colour, so the handler need not know which one is worn. A shirt with
      // fewer colours stops at its last: swatch 18 on page 304 puts shirt 14 on frame 17.
      for (int shirt = 1; shirt <= kShirts; ++shirt)
        editor.family("Shirts")[shirt].showFrame(std::min(colour, colourPageOf(shirt).colours));
      editor.mark("Tone", colour);
    });
}

}  // namespace

void addShirts(PageRegistry& pages) {
  wireRestedArrow(pages.at(300), kForward, "ArrowF13", 302);
  wireArrow(pages.at(302), kBack, "ArrowB13", 300);
  wireRestedArrow(pages.at(302), kForwardB, "ArrowF14", 306);
  wireArrow(pages.at(306), kBackB, "ArrowB14", 302);

  for (int shirt = 1; shirt <= kShirts; ++shirt) {
    Page& page = pages.at(kShirt.pageOfButton(shirt));
    page.wire(member("Shirt", shirt), named("Shirt", shirt, "a"), [=](Editor& editor) {
      editor.family("Shirts").showOnly(shirt);
      editor.showFrame(colourPageOf(shirt).page);
      editor.highlight("Shirt", shirt);
    });
  }
  for (const int page : {300, 302, 306}) wireColours(pages, page, kToneSwatches);
  for (const ColourPage& own : kColourPages) {
    wireColours(pages, own.page, own.colours);
    // The button page was wired in the loop above, so its shirts and arrows are there to inherit.
    pages.at(own.page).inherit(pages.at(kShirt.pageOfButton(own.shirt)),
                               {"Shirt", kForward, kForwardB, kBack});
  }
}

bool isShirtColourPage(int page) {
  return std::any_of(std::begin(kColourPages), std::end(kColourPages),
                     [=](const ColourPage& own) { return own.page == page; });
}

}  // namespace avatar
