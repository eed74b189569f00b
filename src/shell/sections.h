#pragma once

#include <array>
#include <string_view>

namespace avatar {

inline constexpr int kStartPage = 1;
inline constexpr int kRestingPage = 323;  ///< Where the editor stands after the final view.
inline constexpr int kFinalView = 325;
inline constexpr int kButtonsPerPage = 14;

/// The pages that one tab leads to.
struct Section {
  const char* tab;
  const char* firstHandler;
  const char* secondHandler;     ///< Wired by the next section's first page.
  std::array<int, 4> mainPages;  ///< Those that the arrows join; 0 fills the rest.
  int lastFrame;                 ///< The last frame that has a script.
  bool opensAtOnce = false;      ///< Otherwise the tab plays the editor from the frame before.

  constexpr int firstPage() const { return mainPages[0]; }

  /// The main page that holds the option button with that number.
  constexpr int pageOfButton(int number) const { return mainPages[(number - 1) / kButtonsPerPage]; }
};

/// The sections in the order of their tabs.
inline constexpr std::array<Section, 10> kSections = {{
    {"Face", "Face_1", "Face_3", {5, 6, 7}, 13},
    {"Eye", "Eye_1", "Eye_2", {20, 69, 108, 137}, 143},
    {"Brow", "Brow_button", "Brow_Button_2", {160, 161}, 163},
    {"Nose", "Nose_Button_1", "Nose_Button_2", {180, 181, 182}, 182, true},
    {"Mouth", "Mouth_Button_1", "Mouth_Button_2", {200, 201, 202, 203}, 205, true},
    {"Hair", "Hair_Button_1", "Hair_Button_2", {220, 221, 222, 223}, 224},
    {"Ear", "Ear_Button_1", "Ear_Button_2", {240}, 242},
    {"Extras", "Extras_1", "Extras_2", {251, 266, 267}, 283},
    {"Shirt", "Shirt_1_button", "Shirt_2_button", {300, 302, 306}, 309},
    {"Background", "Background_1", nullptr, {320}, 322},
}};

/// The section with that tab; an unknown tab does not compile.
consteval Section sectionOf(std::string_view tab) {
  std::size_t index = 0;
  while (kSections.at(index).tab != tab) ++index;
  return kSections[index];
}

/// The section that a page belongs to; null for the start page, the final view and the page after.
constexpr const Section* sectionOnPage(int page) {
  for (const Section& section : kSections)
    if (page >= section.firstPage() && page <= section.lastFrame) return &section;
  return nullptr;
}

}  // namespace avatar
