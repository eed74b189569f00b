#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the fourteen skin tones on the first face page.
void addSkinTones(PageRegistry& pages);

/// Makes four tabs of the start page bring their sets in line with the skin tone.
void addToneResync(PageRegistry& pages);

}  // namespace avatar
