#pragma once

#include <cstddef>
#include <vector>

#include "hosts/desktop/cairo_canvas.h"

namespace avatar {

/// The number of pixels in which two canvases of one size differ visibly in some channel.
int differingPixels(const CairoCanvas& a, const CairoCanvas& b);

/// Two pictures of a list, and how far apart they are.
struct ClosestPair {
  std::size_t first;
  std::size_t second;
  int pixels;
};

/// The two most alike of two or more pictures.
ClosestPair closestPair(const std::vector<CairoCanvas>& pictures);

}  // namespace avatar
