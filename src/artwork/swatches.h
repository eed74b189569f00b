#pragma once

#include "artwork/brush.h"
#include "shell/names.h"

namespace avatar {

/// Paints, round the brush's origin, what the swatch does on that page.
void paintSwatch(const Brush& brush, Membership swatch, int page);

}  // namespace avatar
