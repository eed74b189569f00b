#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the scenes and backdrop colours of the background page.
void addBackgrounds(PageRegistry& pages);

}  // namespace avatar
