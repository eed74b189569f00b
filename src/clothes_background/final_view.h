#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the way into the final view, its saving of the picture, and the way out.
void addFinalView(PageRegistry& pages);

}  // namespace avatar
