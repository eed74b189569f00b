#pragma once

#include <filesystem>

namespace avatar {

/// The user's pictures folder: the XDG user directory, else `Pictures` at home. Empty without a
/// home.
std::filesystem::path picturesFolder();

}  // namespace avatar
