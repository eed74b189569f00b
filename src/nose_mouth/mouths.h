#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the four mouth pages: their arrows, the 48 mouths and the lip colours.
void addMouths(PageRegistry& pages);

}  // namespace avatar
