#include "shell/tabs.h"

#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

void wireTab(Page& page, const Section& section, const char* handler) {
  page.wire(section.tab, handler, [&section](Editor& editor) {
    if (section.opensAtOnce)
      editor.showFrame(section.firstPage());
    else
      editor.playFrom(section.firstPage() - 1);
    editor.clip(section.tab).playFrom(kPressFrame);
  });
}

}  // namespace

void wireTabs(Page& startPage) {
  for (const Section& section : kSections) wireTab(startPage, section, section.firstHandler);
}

void rewireTabs(PageRegistry& pages) {
  for (std::size_t next = 1; next < kSections.size(); ++next) {
    const Section& previous = kSections[next - 1];
    wireTab(pages.at(kSections[next].firstPage()), previous, previous.secondHandler);
  }
}

}  // namespace avatar
