/*
 * Lists the name and kind of each editor clip, from which the editor creates its children.
 * Numbered clips come from the run tables, expanded by `addRuns`; the rest are named singly. The
 * order matters, because families take their members in the order listed.
 */
#include "shell/inventory.h"

#include "shell/names.h"
#include "shell/sections.h"

namespace avatar {
namespace {

// The numbers `first` to `last`, both included.
struct Run {
  const char* family;
  int last;
  int first = 1;
};

// For noses and lips the count is of skin tones, not shapes: 34 nose buttons choose among frames
// of the same 14 clips.
constexpr Run kPortraitRuns[] = {
    {"Chins", kSkinTones}, {"Noses", kSkinTones}, {"NosesF", kSkinTones}, {"Lips", kSkinTones},
    {"Ears", kSkinTones},  {"Eyes_Shadow", 8},    {"Lipstick", 18},       {"Hairs", 18},
    {"HairsF", 18},        {"HairsB", 18},        {"HairsE", 18},         {"Earring", 14},
    {"Specs", 14},         {"Details", 12},       {"Shirts", 35},         {"BG_ANI", 1},
};

// `BG_type` has two runs, 1 to 5 and 8 to 10, so `BG_type8` is sixth in its family: place and
// number differ after the gap.
constexpr Run kButtonRuns[] = {
    {"chin", 29},   {"eye", 45},   {"Brow", 28},   {"Nose", 34},
    {"Mouth", 48},  {"Hair", 44},  {"Ear", 12},    {"Glasses", 14},
    {"Detail", 14}, {"Shirt", 35}, {"BG_type", 5}, {"BG_type", 10, 8},
};

constexpr Run kSwatchRuns[] = {
    {"Tone", kToneSwatches}, {"Pupil", 5},   {"Pupile_Color", 5}, {"Lens", 5},
    {"shades", 5},           {"BG_Tone", 5},
};

}  // namespace

std::vector<InventoryEntry> inventory() {
  std::vector<InventoryEntry> clips;
  const auto addRuns = [&](ClipKind kind, const auto& runs) {
    for (const Run& run : runs)
      for (int number = run.first; number <= run.last; ++number)
        clips.push_back({member(run.family, number), kind});
  };
  const auto addSingles = [&](ClipKind kind, std::initializer_list<const char*> names) {
    for (const char* name : names) clips.push_back({name, kind});
  };
  addSingles(ClipKind::Portrait, {"MBody", "Chins_shadow", "Eyes", "Brows", "Blush_a", "Blush_b"});
  for (const char* backdrop : kBackdrops) clips.push_back({backdrop, ClipKind::Portrait});
  addRuns(ClipKind::Portrait, kPortraitRuns);
  addRuns(ClipKind::OptionButton, kButtonRuns);
  addRuns(ClipKind::Swatch, kSwatchRuns);
  for (const Section& section : kSections) clips.push_back({section.tab, ClipKind::Tab});
  addSingles(ClipKind::Arrow, {kForward, kForwardB, kBack, kBackB});
  addSingles(ClipKind::Other, {"CAMERA_FLASH", "invisible_wall", "Tune", "Gradient_Slab"});
  return clips;
}

}  // namespace avatar
