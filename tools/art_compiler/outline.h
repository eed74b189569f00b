#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "display/path.h"

namespace avatar {

/// A path that owns its verbs and steps.
struct Outline {
  std::vector<Path::Verb> verbs;
  std::vector<std::int16_t> steps;

  auto operator<=>(const Outline&) const = default;
};

/// Whether the element is a path or a basic shape.
bool isShape(pugi::xml_node element);

/// The shape as lines and cubic curves. Throws `ArtError`.
Outline outlineOf(pugi::xml_node shape);

/// The number in an attribute, or `absent`. Throws `ArtError`.
float numberIn(pugi::xml_node element, const char* attribute, float absent = 0);

}  // namespace avatar
