/*
 * Works out how an element is painted from its own attributes and those round it.
 * Presentation::inside copies the outer state and lets apply change it one attribute at a time, so
 * the outer one stays valid for siblings. Presentation::style then turns the result into a Style,
 * finding palette roles through the builder. Attribute names that are neither handled nor listed
 * as passed over throw.
 */
#include "art_compiler/presentation.h"

#include <algorithm>

#include "art_compiler/scanner.h"

namespace avatar {
namespace {

// Attributes that are read elsewhere, or that mean nothing to the app.
constexpr std::string_view kNotPresentation =
    " id d x y width height cx cy r rx ry x1 y1 x2 y2 points href xmlns viewBox version"
    " data-slot data-follows data-pupils font-family font-weight ";

// The spaces round the name make it match whole words only, so "y1" is found but "y2 p" apart, a
// fragment such as "iew" is not.
bool passedOver(std::string_view name) {
  return isEditorsOwn(name) ||
         kNotPresentation.find(std::string(" ").append(name).append(" ")) != std::string_view::npos;
}

// The position of the word becomes the value, so each list must keep the order of its enumerators:
// "round" is 1. For bool, "middle" is 1 and so true.
template <typename Choice>
Choice oneOf(std::initializer_list<std::string_view> words, std::string_view value) {
  const auto found = std::find(words.begin(), words.end(), value);
  if (found == words.end()) throw ArtError("unsupported value " + inQuotes(value));
  return static_cast<Choice>(found - words.begin());
}

// A single length serves as both dash and gap: "4" gives 4 and 4, "4 2" gives 4 and 2.
void setDashes(Pen& pen, std::string_view value) {
  const std::vector<float> lengths = parseNumbers(value == "none" ? "0" : value);
  if (lengths.empty() || lengths.size() > 2 || lengths[0] < 0 || lengths.back() < 0)
    throw ArtError("stroke-dasharray takes one or two lengths");
  pen.dash = lengths[0];
  pen.gap = lengths.back();
}

std::string idInUrl(std::string_view value) {
  constexpr std::string_view kOpening = "url(#";
  if (!value.starts_with(kOpening) || !value.ends_with(')'))
    throw ArtError("malformed clip-path " + inQuotes(value));
  return std::string(value.substr(kOpening.size(), value.size() - kOpening.size() - 1));
}

// Transform and opacity combine with the outer value, so 0.5 inside 0.5 gives 0.25. The others
// replace it.
void apply(Presentation& p, std::string_view name, std::string_view value) {
  if (name == "transform")
    p.transform = p.transform * parseTransform(value);
  else if (name == "fill")
    p.fill = parseColour(value);
  else if (name == "stroke")
    p.stroke = parseColour(value);
  else if (name == "opacity")
    p.opacity *= parseNumber(value);
  else if (name == "fill-opacity")
    p.fillOpacity = parseNumber(value);
  else if (name == "stroke-opacity")
    p.strokeOpacity = parseNumber(value);
  else if (name == "stroke-width")
    p.pen.width = parseNumber(value);
  else if (name == "stroke-dasharray")
    setDashes(p.pen, value);
  else if (name == "stroke-linecap")
    p.pen.cap = oneOf<Pen::Cap>({"butt", "round", "square"}, value);
  else if (name == "stroke-linejoin")
    p.pen.join = oneOf<Pen::Join>({"miter", "round", "bevel"}, value);
  else if (name == "fill-rule" || name == "clip-rule")
    p.rule = oneOf<FillRule>({"nonzero", "evenodd"}, value);
  else if (name == "font-size")
    p.fontSize = parseNumber(value);
  else if (name == "text-anchor")
    p.centred = oneOf<bool>({"start", "middle"}, value);
  else if (name == "clip-path")
    p.clip = idInUrl(value);
  else if (!passedOver(name))
    throw ArtError("unsupported attribute " + inQuotes(name));
}

}  // namespace

Presentation Presentation::inside(pugi::xml_node element) const {
  Presentation inner = *this;
  // The reader puts an outer clip in a node that already governs everything inside, so handing it
  // on would clip again.
  inner.clip.clear();
  for (const pugi::xml_attribute attribute : element.attributes())
    if (std::string_view(attribute.name()) != "style")
      apply(inner, attribute.name(), attribute.value());
  // Read after the attributes, so that a declaration here overrides the attribute of the same
  // name.
  for (const std::string& declaration : split(element.attribute("style").value(), ';')) {
    const std::vector<std::string> sides = split(declaration, ':');
    if (sides.size() != 2) throw ArtError("malformed style " + inQuotes(declaration));
    apply(inner, sides[0], sides[1]);
  }
  return inner;
}

Style Presentation::style(const TableBuilder& builder) const {
  // Opacity goes into each paint's alpha: 255 with a fill opacity of 0.5 and an opacity of 0.5
  // gives 63.75, stored as 64. The clamp keeps the product within a byte.
  const auto thinned = [&](Colour colour, float share) {
    Paint paint = builder.paintFor(colour);
    paint.colour.alpha = static_cast<std::uint8_t>(
        std::lround(paint.colour.alpha * std::clamp(share * opacity, 0.F, 1.F)));
    return paint;
  };
  // An invisible stroke drops its paint and pen, so styles that differ only in unused stroke
  // settings come out equal.
  const bool stroked = stroke.alpha > 0 && pen.width > 0;
  return {thinned(fill, fillOpacity), stroked ? thinned(stroke, strokeOpacity) : Paint{},
          stroked ? pen : Pen{}, rule};
}

}  // namespace avatar
