#pragma once

#include <string>

#include "app/app.h"

namespace avatar {

/// One line of JSON: the page (0 on the title page), every named clip, and what takes a tap now.
std::string stateJson(App& app);

}  // namespace avatar
