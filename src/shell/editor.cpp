/*
 * Builds the editor's clips from the inventory and lets page scripts and handlers find them by
 * name or family. The constructor creates and places each clip, groups the numbered ones, then
 * gives each page's frame a script that calls `arrive`. Clips live in a map whose nodes don't
 * move, so the pointers held by families stay good as it grows.
 */
#include "shell/editor.h"

#include <stdexcept>

#include "shell/sections.h"

namespace avatar {
namespace {

template <typename Map>
auto& entryOf(Map& map, std::string_view name) {
  const auto found = map.find(name);
  if (found == map.end()) throw std::out_of_range("the editor has no " + std::string(name));
  return found->second;
}

}  // namespace

MALE_section_7::MALE_section_7(PageRegistry pages, const Stage& stage, Platform& platform)
    : Clip("MALE_type"), pages_(std::move(pages)), stage_(stage), platform_(platform) {
  for (const InventoryEntry& entry : inventory()) {
    Clip& child = clips_.try_emplace(entry.name, entry).first->second;
    place(child);
    // Family keys are string views, so the name comes from the stored child; `entry` does not
    // outlast the loop. Number 0 marks a clip without a family.
    if (const Membership name = membershipOf(child.name()); name.number != 0)
      families_[name.family].add(child);
  }
  for (const char* backdrop : kBackdrops) backdrops_.add(clip(backdrop));
  place(notice_);
  for (const auto& entry : pages_)
    setScript(entry.first, [this, &page = entry.second] { page.arrive(*this); });
}

EditorClip& MALE_section_7::clip(std::string_view name) { return entryOf(clips_, name); }

const Family& MALE_section_7::family(std::string_view name) const {
  return entryOf(families_, name);
}

std::vector<EditorClip*> MALE_section_7::offeredOn(int frame) {
  std::vector<EditorClip*> controls;
  for (const Section& section : kSections) controls.push_back(&clip(section.tab));
  if (const auto page = pages_.find(frame); page != pages_.end())
    for (const std::string& name : page->second.offers())
      if (EditorClip& control = clip(name); control.kind != ClipKind::Tab)
        controls.push_back(&control);
  std::erase_if(controls, [](const Clip* control) { return !control->visible(); });
  return controls;
}

void MALE_section_7::highlight(std::string_view buttons, int number) {
  clip(member(buttons, number)).playFrom(kHighlightFrame);
}

void MALE_section_7::mark(std::string_view swatches, int number) {
  clip(member(swatches, number)).showFrame(kMarkFrame);
}

}  // namespace avatar
