#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the three nose pages: their arrows and the 34 noses.
void addNoses(PageRegistry& pages);

}  // namespace avatar
