#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the glasses page and the lens pages behind it.
void addGlasses(PageRegistry& pages);

}  // namespace avatar
