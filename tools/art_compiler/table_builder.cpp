/*
 * Grows the artwork's tables and hands out indices into them. A value is looked up in a private
 * map kept in step with its table, and appended if it is new. Indices stay good because these
 * methods add at the end.
 */
#include "art_compiler/table_builder.h"

#include "art_compiler/cpp_source.h"
#include "art_compiler/scanner.h"

namespace avatar {
namespace {

template <typename Entry>
std::uint16_t intern(std::map<std::string, std::uint16_t>& known, std::vector<Entry>& table,
                     const Entry& entry) {
  // Entries whose initialiser text is equal share an index. The size is read before push_back, so
  // it is the new entry's place.
  const auto [place, isNew] = known.try_emplace(initialiser(entry), narrowed(table.size()));
  if (isNew) table.push_back(entry);
  return place->second;
}

}  // namespace

std::uint16_t narrowed(std::size_t value) {
  // The limit itself is refused too, so that no stored index equals kBorrowedPath.
  if (value >= Node::kBorrowedPath) throw ArtError("the artwork has outgrown its tables");
  return static_cast<std::uint16_t>(value);
}

std::uint16_t TableBuilder::indexOf(const Outline& outline) {
  const auto [place, isNew] = paths_.try_emplace(outline, narrowed(tables.paths.size()));
  if (isNew) {
    // Both starts must be read before the appends below: after 10 verbs and 40 steps, an outline
    // of 5 verbs becomes {10, 40, 5}.
    tables.paths.push_back({static_cast<std::uint32_t>(tables.verbs.size()),
                            static_cast<std::uint32_t>(tables.steps.size()),
                            static_cast<std::uint32_t>(outline.verbs.size())});
    tables.verbs.insert(tables.verbs.end(), outline.verbs.begin(), outline.verbs.end());
    tables.steps.insert(tables.steps.end(), outline.steps.begin(), outline.steps.end());
  }
  return place->second;
}

std::uint16_t TableBuilder::indexOf(const Style& style) {
  return intern(styles_, tables.styles, style);
}

std::uint16_t TableBuilder::indexOf(const Matrix& transform) {
  return intern(transforms_, tables.transforms, transform);
}

std::uint16_t TableBuilder::indexOf(std::string_view string) {
  const auto [place, isNew] =
      strings_.try_emplace(std::string(string), narrowed(tables.strings.size()));
  // Views the map's own key, whose address holds as the map grows; the argument may be gone after
  // the call.
  if (isNew) tables.strings.push_back(place->first);
  return place->second;
}

Paint TableBuilder::paintFor(Colour colour) const {
  // The first match wins: with firstColour 6 and roleCount 3, a match at colour 8 gives role 2.
  for (std::size_t palette = 0; palette < tables.palettes.size(); ++palette)
    for (std::uint8_t role = 0; role < tables.palettes[palette].roleCount; ++role)
      if (tables.colours[tables.palettes[palette].firstColour + role] == colour)
        return {{0, 0, 0, UINT8_MAX}, static_cast<Palette>(palette), role};
  return {colour};
}

ArtTables TableBuilder::view() const {
  const auto& t = tables;
  return {t.drawings,   t.layers,  t.nodes, t.paths,   t.verbs,    t.steps,  t.styles,
          t.transforms, t.motions, t.keys,  t.strings, t.palettes, t.colours};
}

}  // namespace avatar
