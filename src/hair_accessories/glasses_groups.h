#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace avatar {

inline constexpr int kGlassesCount = 14;

/// The glasses that rest on the hair: their frame is the hair style, not a lens.
inline constexpr int kPushedUpGlasses = 13;

/// Glasses that share their lens pages, one page for each lens colour.
struct GlassesGroup {
  int firstPage;
  int colours;  ///< 0 for a group whose one page has shades only.
  int shades;
  std::string_view colourLetters;  ///< End the names of the colour handlers, one for each colour.
  std::string_view shadeLetters;   ///< End the names of the shade handlers, one for each page.

  /// How many lens pages the group has.
  constexpr int pageCount() const { return colours > 0 ? colours : 1; }

  /// The page that offers the shades of that colour.
  constexpr int pageOf(int colour) const { return firstPage + colour - 1; }

  /// The frame on which the group's glasses show that lens.
  constexpr int frameOf(int colour, int shade) const { return shades * (colour - 1) + shade; }
};

inline constexpr std::array<GlassesGroup, 6> kGlassesGroups = {{
    {251, 2, 2, "aa", "ab"},        // Glasses 1 to 6
    {253, 5, 2, "bbbbb", "cdefg"},  // Glasses 7 and 9
    {258, 0, 2, "", "h"},           // Glasses 8
    {259, 0, 5, "", "i"},           // Glasses 10 to 12
    {262, 0, 0, "", ""},            // Glasses 13
    {263, 3, 2, "cci", "lmn"},      // Glasses 14
}};

/// The group of glasses 1 to 14.
constexpr const GlassesGroup& groupOfGlasses(int glasses) {
  constexpr std::array<std::size_t, kGlassesCount> kGroupIndex = {0, 0, 0, 0, 0, 0, 1,
                                                                  2, 1, 3, 3, 3, 4, 5};
  return kGlassesGroups[kGroupIndex[glasses - 1]];
}

/// The group whose lenses a lens page offers.
constexpr const GlassesGroup& groupOnPage(int page) {
  std::size_t index = kGlassesGroups.size() - 1;
  while (kGlassesGroups[index].firstPage > page) --index;
  return kGlassesGroups[index];
}

}  // namespace avatar
