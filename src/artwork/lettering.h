#pragma once

#include <string>
#include <string_view>

#include "artwork/brush.h"

namespace avatar {

/// The drawing that holds the alphabet.
inline constexpr std::string_view kLettering = "interface/lettering";

/// The font size at which the alphabet is drawn.
inline constexpr float kLetteringSize = 100;

/// Which point of a line of text lies on the origin.
enum class Align { Start, Middle };

/// The id of a character's layer in the alphabet.
std::string glyphName(char character);

/// Writes a line at `kLetteringSize` with its baseline through the brush's origin.
void write(const Brush& brush, std::string_view text, Colour colour, Align align);

}  // namespace avatar
