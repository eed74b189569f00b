#pragma once

#include <map>
#include <string>
#include <vector>

#include "art_compiler/outline.h"
#include "artwork/art_tables.h"

namespace avatar {

/// Grows the artwork's tables, storing equal paths, styles, transforms and strings once.
class TableBuilder {
 public:
  template <typename Entry>
  using Table = std::vector<Entry>;

  BasicArtTables<Table, std::string_view> tables;

  TableBuilder() = default;
  TableBuilder(TableBuilder&&) = default;

  /// The index of the value in its table, where it is added if it is new.
  std::uint16_t indexOf(const Outline& outline);
  std::uint16_t indexOf(const Style& style);
  std::uint16_t indexOf(const Matrix& transform);
  std::uint16_t indexOf(std::string_view string);

  /// The role whose first colour this is, or else the fixed colour.
  Paint paintFor(Colour colour) const;

  /// The tables as the app reads them; valid until more is added.
  ArtTables view() const;

 private:
  std::map<Outline, std::uint16_t> paths_;
  std::map<std::string, std::uint16_t> styles_;
  std::map<std::string, std::uint16_t> transforms_;
  std::map<std::string, std::uint16_t> strings_;  ///< Its keys are what `tables.strings` views.
};

/// The count or index as the tables store it. Throws `ArtError` if it does not fit.
std::uint16_t narrowed(std::size_t value);

}  // namespace avatar
