#pragma once

#include <pugixml.hpp>

#include "art_compiler/table_builder.h"

namespace avatar {

/// Whether the element is `animate` or `animateTransform`.
bool isAnimation(pugi::xml_node element);

/// Adds the animation to the table of motions and returns its index. Throws `ArtError`.
std::uint16_t addMotion(TableBuilder& builder, pugi::xml_node animation);

}  // namespace avatar
