#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art_compiler/table_builder.h"

namespace avatar {

/// The usable files of an art folder as tables, and a line for each thing wrong with the rest.
struct CompiledArt {
  TableBuilder builder;
  std::vector<std::string> problems;
};

/// Compiles the palettes and every SVG file below the folder.
CompiledArt compileArt(const std::filesystem::path& folder);

}  // namespace avatar
