#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the three shirt pages and the colour pages of the four two-coloured shirts.
void addShirts(PageRegistry& pages);

/// Whether the page is the colour page of a two-coloured shirt.
bool isShirtColourPage(int page);

}  // namespace avatar
