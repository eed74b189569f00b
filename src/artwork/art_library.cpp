/*
 * Looks things up in the flat art tables. A binary search by name finds a drawing's entry, and the
 * Drawing then follows indices from layers to nodes, paths and transforms. A drawing or layer that
 * is not found comes back empty, so callers can paint optional layers without asking first.
 */
#include "artwork/art_library.h"

#include <algorithm>

namespace avatar {

// Pads one digit to two and closes the number with a hyphen, so that 10 cannot match a name that
// goes on as 100.
std::string optionPrefix(std::string_view folder, int number) {
  return std::string(folder) + (number < 10 ? "/0" : "/") + std::to_string(number) + "-";
}

Path pathAt(const ArtTables& tables, std::size_t index) {
  const PathEntry& entry = tables.paths[index];
  return {tables.verbs.subspan(entry.firstVerb, entry.verbCount),
          tables.steps.data() + entry.firstStep};
}

std::string_view Drawing::name() const { return entry_ ? tables_->strings[entry_->name] : ""; }

const LayerEntry* Drawing::find(std::string_view layer) const {
  if (!entry_) return nullptr;
  for (const LayerEntry& each : tables_->layers.subspan(entry_->firstLayer, entry_->layerCount))
    if (tables_->strings[each.name] == layer) return &each;
  return nullptr;
}

Layer Drawing::operator[](std::string_view layer) const {
  const LayerEntry* found = find(layer);
  return found ? tables_->nodes.subspan(found->firstNode, found->nodeCount) : Layer{};
}

// Reads the first node's subject as a path index whatever the node's kind, so the layer must begin
// with a node that has a path of its own, not a borrowed one.
Path Drawing::outline(std::string_view layer) const {
  const Layer nodes = (*this)[layer];
  return nodes.empty() ? Path{} : pathAt(*tables_, nodes.front().subject);
}

Rect Drawing::box(std::string_view layer) const {
  const Layer nodes = (*this)[layer];
  return nodes.empty() ? Rect{}
                       : outline(layer).bounds(tables_->transforms[nodes.front().transform]);
}

int Drawing::duration(std::string_view layer) const {
  int frames = 0;
  for (const Node& node : (*this)[layer])
    if (node.kind == Node::Kind::Motion) {
      const Motion& motion = tables_->motions[node.subject];
      // With a begin of 5 and a length of 20, a single run ends on frame 25, but a repeating one
      // comes round every 20.
      frames = std::max(frames, motion.length + (motion.repeats ? 0 : motion.begin));
    }
  return frames;
}

// The styles stand in one string, parted by single spaces. From "a b c", style 2 drops "a " and
// gives "b"; style 4 runs out of spaces and gives an empty name.
std::string_view Drawing::pupil(int style) const {
  std::string_view rest = entry_ ? tables_->strings[entry_->pupils] : "";
  for (int skipped = 1; skipped < style; ++skipped) {
    const std::size_t space = rest.find(' ');
    rest = space == rest.npos ? "" : rest.substr(space + 1);
  }
  return rest.substr(0, rest.find(' '));
}

// Relies on the drawings being sorted by name: if some names start with the prefix, the first of
// them is the first name not below it.
const DrawingEntry* ArtLibrary::firstStartingWith(std::string_view prefix) const {
  const auto nameOf = [this](const DrawingEntry& entry) { return tables_->strings[entry.name]; };
  const auto found =
      std::partition_point(tables_->drawings.begin(), tables_->drawings.end(),
                           [&](const DrawingEntry& entry) { return nameOf(entry) < prefix; });
  return found != tables_->drawings.end() && nameOf(*found).starts_with(prefix) ? &*found : nullptr;
}

Drawing ArtLibrary::drawing(std::string_view name) const {
  const Drawing found(*tables_, firstStartingWith(name));
  // The search also accepts longer names, so the full name is compared. An exact match sorts
  // before its longer forms and is therefore found first.
  return found.name() == name ? found : Drawing(*tables_, nullptr);
}

Drawing ArtLibrary::option(std::string_view folder, int number) const {
  return {*tables_, firstStartingWith(optionPrefix(folder, number))};
}

Colour ArtLibrary::colour(const Paint& paint, const Colouring& colouring) const {
  if (paint.palette == Palette::None) return paint.colour;
  const PaletteEntry& palette = tables_->palettes[static_cast<std::size_t>(paint.palette)];
  const std::size_t row = colouring.rowIndex(paint.palette);
  // Rows lie one after another: with 3 roles, role 1 of row 2 is 7 places past the palette's first
  // colour.
  Colour colour = tables_->colours[palette.firstColour + row * palette.roleCount + paint.role];
  // Scales one alpha by the other and rounds down: 200 thinned by 128 gives 100.
  colour.alpha = static_cast<std::uint8_t>(colour.alpha * paint.colour.alpha / UINT8_MAX);
  return colour;
}

}  // namespace avatar
