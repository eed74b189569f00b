#pragma once

#include <functional>
#include <vector>

#include "artwork/brush.h"
#include "artwork/portrait.h"
#include "display/scenery.h"

namespace avatar {

/// Tells the looks of different kinds of sprite apart.
enum class SpriteKind {
  Background,
  Figure,
  Panel,
  Button,
  Swatch,
  Tab,
  Arrow,
  Flash,
  Notice,
  Title
};

/// Everything that a sprite's painting depends on.
struct Look {
  SpriteKind kind;
  std::vector<int> numbers;
  Portrait portrait{};
};

/// A sprite painted with a brush in stage units.
Sprite makeSprite(const ArtLibrary& art, const Rect& bounds, Look look,
                  std::function<void(const Brush&)> paint);

/// The brush moved to the middle of the place, round which controls are drawn.
Brush centredOn(const Brush& brush, const Rect& place);

}  // namespace avatar
