/*
 * Wires the arrows between pages 160 and 161 and the brow buttons, each of which sets `Brows` to
 * the frame of its own number and highlights itself.
 */
#include "eyes/brows.h"

#include "shell/arrows.h"
#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr Section kBrow = sectionOf("Brow");
constexpr int kBrows = 28;

}  // namespace

void addBrows(PageRegistry& pages) {
  wireRestedArrow(pages.at(160), kForward, "ArrowF3", 161);
  wireArrow(pages.at(161), kBack, "ArrowB3", 160);

  for (int brow = 1; brow <= kBrows; ++brow) {
    const int page = kBrow.pageOfButton(brow);
    pages.at(page).wire(member("Brow", brow), named("Brow", brow), [=](Editor& editor) {
      // Brows on the section's first page leave the current page alone.
      if (page != kBrow.firstPage()) editor.showFrame(page);
      editor.clip("Brows").showFrame(brow);
      editor.highlight("Brow", brow);
    });
  }
}

}  // namespace avatar
