/*
 * Reads an art folder into one set of tables, the palettes first and in their fixed order, then
 * the drawings by name. A file that throws an ArtError adds a line to the problems and the rest
 * goes on, so one run names all the broken files.
 */
#include "art_compiler/art_folder.h"

#include <fstream>
#include <set>
#include <sstream>

#include "art_compiler/palette_reader.h"
#include "art_compiler/scanner.h"
#include "art_compiler/svg_reader.h"

namespace avatar {
namespace {

std::string contentsOf(const std::filesystem::path& file) {
  const std::ifstream in(file);
  if (!in) throw ArtError("cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives names relative to the folder and without extension, such as "hair/07-twin". The set sorts
// them, so the tables don't depend on the order in which the file system lists entries.
std::set<std::string> drawingsBelow(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".svg")
      names.insert(entry.path().lexically_relative(folder).replace_extension().generic_string());
  return names;
}

}  // namespace

CompiledArt compileArt(const std::filesystem::path& folder) {
  CompiledArt art;
  // Tells whether the file went in, which only the palettes need to know. Exceptions other than
  // ArtError pass through and end the compilation.
  const auto read = [&](const std::string& file, const auto& add) {
    try {
      add(contentsOf(folder / file));
      return true;
    } catch (const ArtError& error) {
      art.problems.push_back(file + ": " + error.what());
      return false;
    }
  };
  for (const PaletteFile& palette : kPaletteFiles) {
    const auto add = [&](const std::string& text) { addPalette(art.builder, text, palette.rows); };
    // An empty palette keeps the later ones in their places.
    if (!read("palettes/" + std::string(palette.name) + ".txt", add))
      art.builder.tables.palettes.push_back({});
  }
  for (const std::string& name : drawingsBelow(folder))
    read(name + ".svg", [&](const std::string& svg) { addDrawing(art.builder, name, svg); });
  return art;
}

}  // namespace avatar
