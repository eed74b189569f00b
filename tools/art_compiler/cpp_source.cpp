#include "art_compiler/cpp_source.h"

#include <array>
#include <charconv>
#include <concepts>
#include <type_traits>

namespace avatar {
namespace {

std::string text(std::integral auto number) { return std::to_string(number); }

std::string text(float number) {
  std::array<char, 32> digits{};
  std::to_chars(digits.begin(), digits.end(), number + 0.F, std::chars_format::scientific);
  return std::string(digits.data()) + "F";
}

std::string text(std::string_view string) { return "R\"|(" + std::string(string) + ")|\""; }

// Lets `braced` take what is already source text.
struct Source {
  std::string text;
};
std::string text(const Source& source) { return source.text; }

template <typename Enum>
Source enumerator(const std::string& type, Enum value) {
  return {type + "(" + text(static_cast<int>(value)) + ")"};
}

template <typename... Fields>
std::string braced(const Fields&... fields) {
  std::string result = "{";
  ((result += text(fields) + ","), ...);
  result.back() = '}';
  return result;
}

std::string text(Path::Verb verb) { return std::string(1, "MLCZ"[static_cast<int>(verb)]); }
std::string text(const Colour& c) { return braced(c.red, c.green, c.blue, c.alpha); }
std::string text(const Matrix& m) { return braced(m.a, m.b, m.c, m.d, m.e, m.f); }
std::string text(const PathEntry& p) { return braced(p.firstVerb, p.firstStep, p.verbCount); }
std::string text(const LayerEntry& l) { return braced(l.firstNode, l.nodeCount, l.name); }
std::string text(const PaletteEntry& p) { return braced(p.firstColour, p.roleCount, p.rowCount); }
std::string text(const DrawingEntry& d) {
  return braced(d.name, d.firstLayer, d.layerCount, d.pupils);
}

std::string text(const Node& n) {
  return braced(enumerator("Node::Kind", n.kind), n.subject, n.style, n.transform, n.reach);
}

std::string text(const Motion& m) {
  return braced(enumerator("Motion::Kind", m.kind), m.repeats, m.firstKey, m.keyCount, m.begin,
                m.length);
}

std::string text(const Style& style) {
  const auto paint = [](const Paint& p) {
    return Source{braced(Source{text(p.colour)}, enumerator("Palette", p.palette), p.role)};
  };
  const Pen& p = style.pen;
  const Source pen{braced(p.width, p.dash, p.gap, enumerator("Pen::Cap", p.cap),
                          enumerator("Pen::Join", p.join))};
  return braced(paint(style.fill), paint(style.stroke), pen, enumerator("FillRule", style.rule));
}

}  // namespace

std::string initialiser(const Style& style) { return text(style); }
std::string initialiser(const Matrix& matrix) { return text(matrix); }

std::string cppSource(const ArtTables& tables) {
  std::string arrays;
  std::string names;
  const auto add = [&](const std::string& type, const std::string& name, const auto& table) {
    arrays += "constexpr " + type + " " + name + "[] = {\n";
    for (const auto& entry : table) arrays += text(entry) + ",\n";
    arrays += "};\n";
    names += name + ", ";
  };
  add("DrawingEntry", "kDrawings", tables.drawings);
  add("LayerEntry", "kLayers", tables.layers);
  add("Node", "kNodes", tables.nodes);
  add("PathEntry", "kPaths", tables.paths);
  add("Path::Verb", "kVerbs", tables.verbs);
  add("std::int16_t", "kSteps", tables.steps);
  add("Style", "kStyles", tables.styles);
  add("Matrix", "kTransforms", tables.transforms);
  add("Motion", "kMotions", tables.motions);
  add("float", "kKeys", tables.keys);
  add("std::string_view", "kStrings", tables.strings);
  add("PaletteEntry", "kPalettes", tables.palettes);
  add("Colour", "kColours", tables.colours);
  return "// Compiled from art/. Do not edit.\n"
         "#include \"artwork/art_tables.h\"\n"
         "namespace avatar {\nnamespace {\n"
         "constexpr auto M = Path::Verb::Move, L = Path::Verb::Line, C = Path::Verb::Curve,\n"
         "               Z = Path::Verb::Close;\n" +
         arrays + "constexpr ArtTables kTables = {" + names +
         "};\n}\nconst ArtTables& builtInArt() { return kTables; }\n}\n";
}

}  // namespace avatar
