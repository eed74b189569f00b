#pragma once

#include <string>
#include <vector>

#include "artwork/art_library.h"

namespace avatar {

/// A line for each drawing, layer, slot, pupil or letter that the app addresses and the art lacks.
std::vector<std::string> missingFrom(const ArtLibrary& art);

}  // namespace avatar
