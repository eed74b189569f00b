/*
 * Wires the earring buttons so that earrings can be worn together as long as they sit in different
 * places. Each place is one bit, and a click hides the earrings that share a bit with the clicked
 * one before toggling it.
 */
#include "hair_accessories/earrings.h"

#include "hair_accessories/extras_pages.h"
#include "shell/arrows.h"
#include "shell/editor.h"

namespace avatar {
namespace {

enum Place : unsigned { Lobe = 1, LowerRim = 2, UpperRim = 4, Tip = 8 };

// Where on the ear each earring sits. Two that need the same place exclude each other.
constexpr std::array<unsigned, 14> kPlaces = {
    Lobe,     Lobe,     Lobe, Lobe,     Lobe,     Lobe, LowerRim | UpperRim | Tip,
    LowerRim, UpperRim, Tip,  LowerRim, UpperRim, Tip,  LowerRim};
constexpr int kEarrings = kPlaces.size();

// Earring 7 takes three places, so it clashes with 8 to 14 but not with 1 to 6. An earring never
// excludes itself, so a second click can still toggle it.
bool excludes(int earring, int other) {
  return other != earring && (kPlaces[earring - 1] & kPlaces[other - 1]) != 0;
}

}  // namespace

void addEarrings(PageRegistry& pages) {
  Page& page = pages.at(kEarringsPage);
  wireArrow(page, kBack, "ArrowB12", kDetailsPage);

  for (int earring = 1; earring <= kEarrings; ++earring)
    page.wire(member("Detail", earring), named("Detail", earring, "b"), [=](Editor& editor) {
      const Family& earrings = editor.family("Earring");
      for (int other = 1; other <= kEarrings; ++other)
        if (excludes(earring, other)) earrings[other].hide();
      earrings[earring].toggle();
      editor.highlight("Detail", earring);
    });
}

}  // namespace avatar
