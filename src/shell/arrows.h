#pragma once

#include <string>

#include "shell/page.h"

namespace avatar {

/// Makes the page put a forward arrow back to rest on every arrival.
void restArrow(Page& page, const char* arrow);

/// Wires an arrow that plays its press and then plays the editor from the target page.
void wireArrow(Page& page, const char* arrow, std::string handler, int target);

/// Both of these, as most pages do with their forward arrow.
void wireRestedArrow(Page& page, const char* arrow, std::string handler, int target);

}  // namespace avatar
