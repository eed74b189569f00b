#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the three face pages: their arrows and the 29 face shapes.
void addFaceShapes(PageRegistry& pages);

}  // namespace avatar
