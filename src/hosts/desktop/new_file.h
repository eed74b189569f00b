#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace avatar {

/// Stores the bytes as `stem.png`, or `stem_2.png` and so on if that is taken. The file appears
/// whole or not at all and replaces nothing. Throws `std::system_error`.
void writeNewPng(const std::filesystem::path& folder, const std::string& stem,
                 std::span<const std::uint8_t> bytes);

}  // namespace avatar
