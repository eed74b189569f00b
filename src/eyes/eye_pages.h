#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the four eye-shape pages: their arrows, the 45 shapes and the eye shadows.
void addEyeShapes(PageRegistry& pages);

}  // namespace avatar
