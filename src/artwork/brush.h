#pragma once

#include <functional>
#include <string_view>

#include "artwork/art_library.h"
#include "display/canvas.h"

namespace avatar {

/// Paints layers on a canvas. It is a value: copy it to paint elsewhere or in other colours.
struct Brush {
  /// Paints what belongs in a slot, with a brush that stands at the slot's origin.
  using SlotFiller = std::function<void(std::string_view slot, const Brush& brush)>;

  const ArtLibrary& art;
  Canvas& canvas;
  Matrix toPixels{};
  Colouring colouring{};
  int time = 0;        ///< Frames since the layer's animations began.
  float opacity = 1;   ///< Thins every colour.
  Path borrowed = {};  ///< The outline for shapes that follow another drawing.

  /// This brush in the space that `transform` leads out of.
  Brush within(const Matrix& transform) const;

  /// This brush that many frames into its animations.
  Brush after(int frames) const;

  /// This brush with a row of a palette chosen.
  Brush with(Palette palette, int row) const;

  /// Paints the layer, asking `fillSlot`, if given, for the contents of each slot.
  void paint(Layer layer, const SlotFiller& fillSlot = {}) const;
};

}  // namespace avatar
