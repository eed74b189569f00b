#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the two brow pages: their arrows and the 28 brows.
void addBrows(PageRegistry& pages);

}  // namespace avatar
