#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "hosts/desktop/cairo_canvas.h"

namespace avatar {

/// The bytes of a PNG file of an opaque canvas. Throws if it cannot be encoded.
std::vector<std::uint8_t> encodePng(const CairoCanvas& canvas);

/// Writes an opaque canvas as a PNG file, replacing any there. Throws on failure.
void writePng(const CairoCanvas& canvas, const std::filesystem::path& file);

}  // namespace avatar
