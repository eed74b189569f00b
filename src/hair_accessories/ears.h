#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the twelve ear shapes on the ear page.
void addEars(PageRegistry& pages);

}  // namespace avatar
