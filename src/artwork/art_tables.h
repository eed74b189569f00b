#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "artwork/palette.h"
#include "display/canvas.h"

namespace avatar {

/// A fixed colour, or a role that the chosen row of a palette fills.
struct Paint {
  Colour colour;  ///< For a role only the alpha counts: it thins the role's colour.
  Palette palette = Palette::None;
  std::uint8_t role = 0;
};

/// How a shape is painted; a paint with no alpha is left out.
struct Style {
  Paint fill;
  Paint stroke;
  Pen pen;
  FillRule rule = FillRule::NonZero;
};

/// A value that runs through evenly spaced keys of three numbers each.
struct Motion {
  enum class Kind : std::uint8_t { Translate, Scale, Rotate, Fade };

  static constexpr std::size_t kNumbersPerKey = 3;

  Kind kind;
  bool repeats;
  std::uint16_t firstKey;
  std::uint16_t keyCount;
  std::int16_t begin;   ///< In frames.
  std::int16_t length;  ///< In frames.
};

/// One step of painting a layer. A clip or a motion governs the `reach` nodes after it.
struct Node {
  enum class Kind : std::uint8_t { Shape, Clip, Motion, Slot, Text, CentredText };

  /// In place of a path: the outline that another drawing lends.
  static constexpr std::uint16_t kBorrowedPath = 0xffff;

  Kind kind;
  std::uint16_t subject;  ///< The path, the motion, or the string of a slot or text.
  std::uint16_t style;
  std::uint16_t transform;
  std::uint16_t reach;
};

/// Where a path lies in the tables of verbs and steps.
struct PathEntry {
  std::uint32_t firstVerb;
  std::uint32_t firstStep;
  std::uint32_t verbCount;
};

/// A named run of nodes.
struct LayerEntry {
  std::uint32_t firstNode;
  std::uint16_t nodeCount;
  std::uint16_t name;
};

/// One SVG file: its name below `art/` without the ending, its layers and the pupils it names.
struct DrawingEntry {
  std::uint16_t name;
  std::uint16_t firstLayer;
  std::uint16_t layerCount;
  std::uint16_t pupils;
};

/// Where a palette's rows lie in the table of colours.
struct PaletteEntry {
  std::uint16_t firstColour;
  std::uint16_t roleCount;
  std::uint16_t rowCount;
};

/// All of `art/` as flat tables that refer to one another by index.
template <template <typename> typename Table, typename String>
struct BasicArtTables {
  Table<DrawingEntry> drawings;  ///< Sorted by name.
  Table<LayerEntry> layers;
  Table<Node> nodes;
  Table<PathEntry> paths;
  Table<Path::Verb> verbs;
  Table<std::int16_t> steps;
  Table<Style> styles;
  Table<Matrix> transforms;
  Table<Motion> motions;
  Table<float> keys;
  Table<String> strings;
  Table<PaletteEntry> palettes;  ///< In the order of `Palette`.
  Table<Colour> colours;
};

template <typename Entry>
using TableView = std::span<const Entry>;

/// The tables as the app reads them.
using ArtTables = BasicArtTables<TableView, std::string_view>;

/// The tables that the build compiled into the program.
const ArtTables& builtInArt();

}  // namespace avatar
