/*
 * Draws text by stroking glyph outlines from the alphabet drawing side by side, moving x on by a
 * glyph's width plus the tracking.
 */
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
    // The sum counts a tracking after the last glyph too, so half of it is given back: widths 40
    // and 60 with tracking 10 start at -60 + 5 = -55.
    x += tracking / 2;
  }
  for (const char character : text) {
    const std::string name = glyphName(character);
    const Path outline = alphabet.outline(name);
    // Taking off the outline's own left edge lets a glyph lie anywhere across the alphabet
    // drawing.
    const Matrix toPixels = brush.toPixels * Matrix::translation(x - outline.bounds().x, 0);
    for (const Node& glyph : alphabet[name])
      if (const Style& style = brush.art.tables().styles[glyph.style];
          style.stroke.colour.alpha > 0)
        brush.canvas.stroke(outline, toPixels, colour, style.pen);
    x += advance(character);
  }
}

}  // namespace avatar
