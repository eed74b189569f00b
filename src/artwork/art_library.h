#pragma once

#include <span>
#include <string>
#include <string_view>

#include "artwork/art_tables.h"

namespace avatar {

/// The nodes of one layer; none for a layer that a drawing leaves out.
using Layer = std::span<const Node>;

/// One SVG file of the artwork. A drawing that was not found has no layers.
class Drawing {
 public:
  Drawing(const ArtTables& tables, const DrawingEntry* entry) : tables_(&tables), entry_(entry) {}

  /// The file's name below `art/`, without its ending; empty if it was not found.
  std::string_view name() const;

  /// Whether there is such a layer, even an empty one.
  bool has(std::string_view layer) const { return find(layer) != nullptr; }

  /// The layer with that id.
  Layer operator[](std::string_view layer) const;

  /// The path of the layer's first shape, untransformed.
  Path outline(std::string_view layer) const;

  /// The rectangle round the layer's first shape.
  Rect box(std::string_view layer) const;

  /// The frame on which the layer's longest animation ends or comes round; 0 if it has none.
  int duration(std::string_view layer) const;

  /// The name of an eye's pupil style, counted from 1; empty past the last.
  std::string_view pupil(int style) const;

 private:
  const LayerEntry* find(std::string_view layer) const;

  const ArtTables* tables_;
  const DrawingEntry* entry_;
};

/// Finds drawings, paths and colours in tables that outlive it.
class ArtLibrary {
 public:
  explicit ArtLibrary(const ArtTables& tables) : tables_(&tables) {}

  const ArtTables& tables() const { return *tables_; }

  /// The drawing of that name, such as "interface/panel".
  Drawing drawing(std::string_view name) const;

  /// The drawing of a folder whose name starts with that number.
  Drawing option(std::string_view folder, int number) const;

  /// What the paint comes to under the colouring.
  Colour colour(const Paint& paint, const Colouring& colouring) const;

 private:
  const DrawingEntry* firstStartingWith(std::string_view prefix) const;

  const ArtTables* tables_;
};

/// How the names of an option's drawing begin: "hair/07-".
std::string optionPrefix(std::string_view folder, int number);

/// The path with that index.
Path pathAt(const ArtTables& tables, std::size_t index);

}  // namespace avatar
