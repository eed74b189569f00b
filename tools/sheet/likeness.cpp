/*
 * Measures how alike pictures are by counting visibly different pixels, and finds the closest pair
 * by comparing each picture with those after it.
 */
#include "sheet/likeness.h"

#include <climits>
#include <cstdlib>

namespace avatar {

int differingPixels(const CairoCanvas& a, const CairoCanvas& b) {
  constexpr int kVisibleDifference = 24;
  const auto first = a.pixels();
  const auto second = b.pixels();
  int count = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    // A channel gap of 24 does not count and one of 25 does; the top byte is ignored.
    const auto differs = [&](int shift) {
      return std::abs(static_cast<int>(first[i] >> shift & UINT8_MAX) -
                      static_cast<int>(second[i] >> shift & UINT8_MAX)) > kVisibleDifference;
    };
    count += first[i] != second[i] && (differs(0) || differs(8) || differs(16));
  }
  return count;
}

ClosestPair closestPair(const std::vector<CairoCanvas>& pictures) {
  // The first pair compared replaces this start value, and equal counts keep the earlier pair.
  ClosestPair closest{0, 0, INT_MAX};
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = i + 1; j < pictures.size(); ++j)
      if (const int pixels = differingPixels(pictures[i], pictures[j]); pixels < closest.pixels)
        closest = {i, j, pixels};
  return closest;
}

}  // namespace avatar
