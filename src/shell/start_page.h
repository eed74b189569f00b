#pragma once

#include "shell/page.h"

namespace avatar {

/// A registry with the start page, and every other scripted frame as a page that only stops.
PageRegistry shellPages();

}  // namespace avatar
