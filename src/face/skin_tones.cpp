/*
 * Wires the tone buttons of the first face page, and four tabs of the start page that bring sets
 * back in line with the tone. MBody carries the shared state: a tone button moves it to a frame,
 * and the tab handlers read its current label.
 */
#include "face/skin_tones.h"

#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr Section kFace = sectionOf("Face");

void wireResync(Page& page, const char* tab, const char* handlers,
                const std::vector<const char*>& sets) {
  for (int tone = 1; tone <= kSkinTones; ++tone)
    page.wire(tab, named(handlers, tone), [=](Editor& editor) {
      // A tab gets one handler for each tone. A handler whose tone is not the one on the body
      // returns here, so at most one changes the sets.
      if (editor.clip("MBody").currentLabel() != named("c", tone)) return;
      for (const char* set : sets) editor.family(set).showOnly(tone);
    });
}

}  // namespace

void addSkinTones(PageRegistry& pages) {
  Page& page = pages.at(kFace.firstPage());
  for (int tone = 1; tone <= kSkinTones; ++tone)
    page.wire(member("Tone", tone), named("Tone", tone, "color_1"), [=](Editor& editor) {
      editor.clip("MBody").showFrame(tone);
      for (const char* set : {"Noses", "NosesF", "Chins", "Lips", "Ears"})
        editor.family(set).showOnly(tone);
      editor.mark("Tone", tone);
    });
}

void addToneResync(PageRegistry& pages) {
  Page& start = pages.at(kStartPage);
  wireResync(start, "Face", "Fcolor", {"Chins"});
  wireResync(start, "Mouth", "Mcolor", {"Lips"});
  wireResync(start, "Ear", "Ecolor", {"Ears"});
  wireResync(start, "Nose", "color", {"Noses", "NosesF"});
}

}  // namespace avatar
