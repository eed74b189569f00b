#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the fourteen skin tones on the first face page.
void addSkinTones(PageRegistry& pages);

/// Hangs the handlers that bring a set in line with the skin tone behind four tabs of the start
/// page.
void addToneResync(PageRegistry& pages);

}  // namespace avatar
