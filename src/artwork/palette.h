#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace avatar {

/// The colour tables in `art/palettes`.
enum class Palette : std::uint8_t {
  Skin,
  Hair,
  Lips,
  Iris,
  EyeShadow,
  Cloth,
  Backdrop,
  EverydayLens,
  SunLens,
  MonocleLens,
  PartyLens,
  GogglesLens,
  None,
};

inline constexpr std::size_t kPaletteCount = static_cast<std::size_t>(Palette::None);

/// A palette's file, without its ending, and the number of rows that the app chooses among.
struct PaletteFile {
  std::string_view name;
  std::size_t rows;
};

/// In the order of `Palette`.
inline constexpr std::array<PaletteFile, kPaletteCount> kPaletteFiles = {{
    {"skin", 14},
    {"hair", 18},
    {"lips", 18},
    {"iris", 5},
    {"eye-shadow", 8},
    {"cloth", 18},
    {"backdrop", 5},
    {"lens-everyday", 4},
    {"lens-sun", 10},
    {"lens-monocle", 2},
    {"lens-party", 5},
    {"lens-goggles", 6},
}};

/// The name of the palette's file, and of its swatch.
constexpr std::string_view paletteName(Palette palette) {
  return kPaletteFiles[static_cast<std::size_t>(palette)].name;
}

/// The row chosen in each palette; the first until another is chosen.
class Colouring {
 public:
  /// Chooses a row, counted from 1; 0 stands for the first too.
  void choose(Palette palette, int row) {
    rows_[static_cast<std::size_t>(palette)] = static_cast<std::uint8_t>(row > 0 ? row - 1 : 0);
  }

  /// The chosen row, counted from 0.
  std::size_t rowIndex(Palette palette) const { return rows_[static_cast<std::size_t>(palette)]; }

 private:
  std::array<std::uint8_t, kPaletteCount> rows_{};
};

}  // namespace avatar
