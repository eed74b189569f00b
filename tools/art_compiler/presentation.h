#pragma once

#include <pugixml.hpp>
#include <string>

#include "art_compiler/table_builder.h"

namespace avatar {

/// Whether an element or attribute is in another namespace, where vector editors keep their notes.
inline bool isEditorsOwn(std::string_view name) { return name.find(':') != name.npos; }

/// What an SVG element inherits from those round it.
struct Presentation {
  Matrix transform;
  Colour fill{0, 0, 0, UINT8_MAX};
  Colour stroke;
  float opacity = 1;
  float fillOpacity = 1;
  float strokeOpacity = 1;
  Pen pen;
  FillRule rule = FillRule::NonZero;
  float fontSize = 16;
  bool centred = false;
  std::string clip;  ///< The id of the element's own clip path; not inherited.

  /// What holds inside the element. Throws `ArtError` on an attribute that is not supported.
  Presentation inside(pugi::xml_node element) const;

  /// How a shape is painted here.
  Style style(const TableBuilder& builder) const;
};

}  // namespace avatar
