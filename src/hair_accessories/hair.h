#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the four hair pages: their arrows, the 44 styles and the hair colours.
void addHair(PageRegistry& pages);

}  // namespace avatar
