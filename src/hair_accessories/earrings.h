#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the earrings page: its arrow and the fourteen earrings.
void addEarrings(PageRegistry& pages);

}  // namespace avatar
