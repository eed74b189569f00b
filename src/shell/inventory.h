#pragma once

#include <array>
#include <string>
#include <vector>

namespace avatar {

/// What a clip of the editor is for.
enum class ClipKind { Portrait, OptionButton, Swatch, Tab, Arrow, Other };

/// One named clip of the editor.
struct InventoryEntry {
  std::string name;
  ClipKind kind;
};

/// The editor's 627 named clips.
std::vector<InventoryEntry> inventory();

inline constexpr int kSkinTones = 14;
inline constexpr int kToneSwatches = 18;

inline constexpr const char* kForward = "Arrow_Forward";
inline constexpr const char* kForwardB = "Arrow_Forward_b";
inline constexpr const char* kBack = "Arrow_Back";
inline constexpr const char* kBackB = "Arrow_Back_b";

/// The four layers of the hair, which are always set alike.
inline constexpr std::array kHairSets = {"Hairs", "HairsF", "HairsB", "HairsE"};

/// The backdrop colours in the order of their swatches.
inline constexpr std::array kBackdrops = {"BLUE", "RED", "YELLOW", "GREEN", "GREY"};

/// The frames on which the controls rest, start their animations and show their marks.
inline constexpr int kRestFrame = 1;
inline constexpr int kPressFrame = 2;
inline constexpr int kHighlightFrame = 6;
inline constexpr int kMarkFrame = 10;

}  // namespace avatar
