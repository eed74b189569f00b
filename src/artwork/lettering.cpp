#include "artwork/lettering.h"

namespace avatar {

std::string glyphName(char character) {
  if (character == ' ') return "space";
  if (character == '-') return "hyphen";
  return std::string("glyph-") + character;
}

void write(const Brush& brush, std::string_view text, Colour colour, Align align) {
  const Drawing alphabet = brush.art.drawing(kLettering);
  const float tracking = alphabet.box("tracking").width;
  const auto advance = [&](char character) {
    return alphabet.outline(glyphName(character)).bounds().width + tracking;
  };
  float x = 0;
  if (align == Align::Middle) {
    for (const char character : text) x -= advance(character) / 2;
    x += tracking / 2;
  }
  for (const char character : text) {
    const std::string name = glyphName(character);
    for (const Node& glyph : alphabet[name]) {
      const Style& style = brush.art.tables().styles[glyph.style];
      if (style.stroke.colour.alpha == 0) continue;
      brush.canvas.stroke(alphabet.outline(name), brush.toPixels * Matrix::translation(x, 0), colour,
                          style.pen);
    }
    x += advance(character);
  }
}

}  // namespace avatar
