#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the details page: its arrows, the two blushes and the twelve face details.
void addDetails(PageRegistry& pages);

}  // namespace avatar
