#pragma once

#include <filesystem>

namespace avatar {

/// The user's XDG pictures folder, else `Pictures` at home; empty without a home.
std::filesystem::path picturesFolder();

}  // namespace avatar
