#pragma once

#include <string_view>

#include "art_compiler/table_builder.h"

namespace avatar {

/// Adds an SVG document as the drawing of that name. Throws `ArtError`, adding no drawing.
void addDrawing(TableBuilder& builder, std::string_view name, std::string_view svg);

}  // namespace avatar
