/*
 * Parses one palette table into colours, stored row after row, and a PaletteEntry that locates
 * them. The heading serves only to count the roles, since its first cell and that of each row are
 * labels.
 */
#include "art_compiler/palette_reader.h"

#include "art_compiler/scanner.h"

namespace avatar {

void addPalette(TableBuilder& builder, std::string_view text, std::size_t rowCount) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : split(text, '\n'))
    if (!line.starts_with('#')) lines.push_back(split(line, ' '));
  if (lines.size() != 1 + rowCount)
    throw ArtError("needs a heading and " + std::to_string(rowCount) + " rows");

  std::vector<Colour>& colours = builder.tables.colours;
  const std::size_t firstColour = colours.size();
  const std::size_t roleCount = lines[0].size() - 1;
  for (std::size_t row = 1; row <= rowCount; ++row) {
    const std::vector<std::string>& cells = lines[row];
    if (cells.size() != 1 + roleCount)
      throw ArtError("the row " + inQuotes(cells[0]) + " needs a colour for each role");
    for (std::size_t column = 1; column <= roleCount; ++column) {
      const Colour colour = parseColour(cells[column]);
      // Drawings name a role by its colour in the first row, so that colour must not already
      // belong to a palette. Later rows may repeat colours.
      if (row == 1 && builder.paintFor(colour).palette != Palette::None)
        throw ArtError(cells[column] + " already stands for a role of another palette");
      colours.push_back(colour);
    }
  }
  builder.tables.palettes.push_back(
      {narrowed(firstColour), narrowed(roleCount), narrowed(rowCount)});
}

}  // namespace avatar
