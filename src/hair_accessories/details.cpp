/*
 * Wires the buttons of the details page so that the blushes toggle independently, while picking a
 * face detail takes the blushes off and picking a blush takes the detail off.
 */
#include "hair_accessories/details.h"

#include "hair_accessories/extras_pages.h"
#include "shell/arrows.h"
#include "shell/editor.h"

namespace avatar {

void addDetails(PageRegistry& pages) {
  Page& page = pages.at(kDetailsPage);
  wireArrow(page, kBack, "ArrowB11", kGlassesPage);
  wireArrow(page, kForwardB, "ArrowF12", kEarringsPage);

  for (int button = 1; button <= kButtonsPerPage; ++button)
    page.wire(member("Detail", button), named("Detail", button), [=](Editor& editor) {
      if (button <= kBlushCount) {
        editor.family("Details").hide();
        editor.clip(kBlushes[button - 1]).toggle();
      } else {
        for (const char* blush : kBlushes) editor.clip(blush).hide();
        // Details count from 1 after the blushes: with two blushes, button 3 is detail 1.
        editor.family("Details").toggleAlone(button - kBlushCount);
      }
      editor.highlight("Detail", button);
    });
}

}  // namespace avatar
