#include "shell/start_page.h"

#include "shell/editor.h"
#include "shell/sections.h"
#include "shell/tabs.h"

namespace avatar {
namespace {

constexpr int kStartShirt = 35;

void onPause(Editor& editor) { editor.platform().audio.stopAll(); }

void onResume(Editor& editor) { editor.clip("Tune").playFrom(1); }

void hookLifecycle(Editor& editor) {
  editor.platform().lifecycle.onReturn = [&editor] { onResume(editor); };
  editor.platform().lifecycle.onLeave = [&editor] { onPause(editor); };
}

void setStartState(Editor& editor) {
  editor.family("Eyes_Shadow").hide();
  for (const char* set : {"NosesF", "Noses", "Chins", "Ears", "Lips", "Lipstick"})
    editor.family(set).showOnly(1);
  for (const char* set : kHairSets) editor.family(set).showOnly(1);
  editor.family("Specs").hide();
  editor.family("Shirts").showOnly(kStartShirt);
  editor.clip("Blush_a").hide();
  editor.clip("Blush_b").hide();
  editor.family("Details").hide();
  editor.family("Earring").hide();
  editor.backdrops().hide();
  editor.clip("RED").show();
}

}  // namespace

PageRegistry shellPages() {
  PageRegistry pages{{kRestingPage, {}}, {kFinalView, {}}};
  for (const Section& section : kSections)
    for (int frame = section.firstPage(); frame <= section.lastFrame; ++frame)
      pages.try_emplace(frame);
  Page& start = pages[kStartPage];
  start.run(hookLifecycle);
  wireTabs(start);
  start.run(setStartState);
  return pages;
}

}  // namespace avatar
