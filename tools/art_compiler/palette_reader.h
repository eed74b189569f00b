#pragma once

#include <string_view>

#include "art_compiler/table_builder.h"

namespace avatar {

/// Adds the next palette from its text, which must have that many rows. Throws `ArtError`.
void addPalette(TableBuilder& builder, std::string_view text, std::size_t rowCount);

}  // namespace avatar
