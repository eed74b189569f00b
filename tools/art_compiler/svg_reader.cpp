/*
 * Flattens an SVG document into the builder's tables: one drawing, its layers, and a run of nodes
 * for each layer. SvgReader first maps ids to elements, then walks each layer recursively, with a
 * Presentation carrying the inherited state down. Motions and clips become nodes placed before the
 * content they govern, and each records how many nodes it reaches. Order in the node table
 * therefore carries the structure, and nodes must be appended in drawing order.
 */
#include "art_compiler/svg_reader.h"

#include <algorithm>
#include <array>

#include "art_compiler/animation.h"
#include "art_compiler/presentation.h"
#include "art_compiler/scanner.h"
#include "artwork/lettering.h"

namespace avatar {
namespace {

// Paths with these ids are kept for other drawings to follow.
constexpr std::array<std::string_view, 2> kLentOutlines = {"head", "rim"};

// No honest drawing nests this deep; a `use` that refers to itself does.
constexpr int kDeepestNesting = 40;

bool named(pugi::xml_node element, std::string_view name) { return element.name() == name; }

// These are skipped where they stand, but their contents are still in the id map, so a use or
// clip-path can reach them.
bool drawsNothing(pugi::xml_node node) {
  return named(node, "defs") || named(node, "clipPath") || named(node, "title") ||
         named(node, "desc") || named(node, "metadata") || isEditorsOwn(node.name());
}

class SvgReader {
 public:
  // Ids are collected before any layer is read, so a reference may point to an element further on.
  // The keys are views into the document's own text, so the document must outlive the reader.
  SvgReader(TableBuilder& builder, pugi::xml_node root) : builder_(builder), root_(root) {
    collectIds(root);
  }

  void addLayers() {
    const Presentation outermost = Presentation().inside(root_);
    for (const pugi::xml_node child : root_.children()) {
      if (drawsNothing(child)) continue;
      if (!child.attribute("id"))
        throw ArtError("<" + std::string(child.name()) + "> is in no layer");
      addLayer(child, outermost);
    }
    for (const std::string_view id : kLentOutlines) {
      const auto found = ids_.find(id);
      // The path gets a default Presentation, so its own attributes count but those of the groups
      // round it don't.
      if (found != ids_.end() && named(found->second, "path")) addLayer(found->second, {});
    }
  }

 private:
  void collectIds(pugi::xml_node parent) {
    for (const pugi::xml_node child : parent.children()) {
      const std::string_view id = child.attribute("id").value();
      if (!id.empty() && !ids_.emplace(id, child).second)
        throw ArtError("the id " + inQuotes(id) + " is used twice");
      collectIds(child);
    }
  }

  pugi::xml_node withId(std::string_view id) const {
    const auto found = ids_.find(id);
    if (found == ids_.end()) throw ArtError("nothing has the id " + inQuotes(id));
    return found->second;
  }

  // Returns what a `use` refers to, and moves `style` to where it is to appear.
  pugi::xml_node follow(pugi::xml_node use, Presentation& style) const {
    // A plain href wins over xlink:href, which is read only as the fallback.
    const std::string_view link =
        use.attribute("href").as_string(use.attribute("xlink:href").value());
    if (!link.starts_with('#')) throw ArtError("<use> must refer to an id in the same file");
    // Comes on top of the use element's own transform, which the caller has already applied to
    // style.
    style.transform = style.transform * Matrix::translation(numberIn(use, "x"), numberIn(use, "y"));
    return withId(link.substr(1));
  }

  void addLayer(pugi::xml_node element, const Presentation& outer) {
    const std::size_t first = nodes().size();
    add(element, outer, 0);
    // The count is known only after the walk. A layer's nodes are contiguous because nothing else
    // appends in the meantime.
    builder_.tables.layers.push_back({static_cast<std::uint32_t>(first),
                                      narrowed(nodes().size() - first),
                                      builder_.indexOf(element.attribute("id").value())});
  }

  void add(pugi::xml_node element, const Presentation& outer, int depth) {
    if (drawsNothing(element)) return;
    if (depth > kDeepestNesting) throw ArtError("a <use> refers to itself");
    Presentation style = outer.inside(element);
    // Nodes are remembered by index because the table grows during the walk, which can move its
    // storage.
    const std::size_t firstGovernor = nodes().size();
    for (const pugi::xml_node child : element.children()) {
      if (!isAnimation(child)) continue;
      addNode(Node::Kind::Motion, addMotion(builder_, child), style);
      // The motion's node has taken the transform, so it is reset to keep it from applying to the
      // content again. A second motion and the clip also start from the reset one.
      style.transform = {};
    }
    // The clip follows the motions in the table and so falls within their reach.
    if (!style.clip.empty()) addClip(withId(style.clip), style.transform);
    const std::size_t firstGoverned = nodes().size();
    addContent(element, style, depth);
    // The reach covers all nodes after the governor up to the end of the content. With a motion at
    // 4, a clip at 5 and content at 6 to 8, the size is 9 and the reaches are 4 and 3.
    for (std::size_t i = firstGovernor; i < firstGoverned; ++i)
      nodes()[i].reach = narrowed(nodes().size() - i - 1);
  }

  void addContent(pugi::xml_node element, Presentation style, int depth) {
    // Tested before the kind of element, so whatever carries data-slot becomes a slot, and its
    // shape or children are not read.
    if (const pugi::xml_attribute slot = element.attribute("data-slot")) {
      addNode(Node::Kind::Slot, builder_.indexOf(slot.value()), style);
    } else if (isShape(element)) {
      addNode(Node::Kind::Shape, pathOf(element), style);
    } else if (named(element, "g")) {
      // Animations of the group have already become nodes in add.
      for (const pugi::xml_node child : element.children())
        if (!isAnimation(child)) add(child, style, depth + 1);
    } else if (named(element, "use")) {
      const pugi::xml_node target = follow(element, style);
      // Going through add gives the target its own attributes, motions and clip on top of those of
      // the use. The growing depth is what stops a cycle.
      add(target, style, depth + 1);
    } else if (named(element, "text")) {
      // Letters are scaled from kLetteringSize to the font size: twice that size gives 2. The
      // position sits in the same matrix, so it is not scaled itself.
      const float scale = style.fontSize / kLetteringSize;
      style.transform = style.transform *
                        Matrix{scale, 0, 0, scale, numberIn(element, "x"), numberIn(element, "y")};
      addNode(style.centred ? Node::Kind::CentredText : Node::Kind::Text,
              builder_.indexOf(element.child_value()), style);
    } else {
      throw ArtError("unsupported element <" + std::string(element.name()) + ">");
    }
  }

  void addClip(pugi::xml_node clipPath, const Matrix& transform) {
    // Starts from defaults with only the transform, so the clipped element's paint and pen don't
    // reach the clip.
    Presentation style;
    style.transform = transform;
    pugi::xml_node shape = clipPath.first_child();
    style = style.inside(clipPath).inside(shape);
    if (named(shape, "use")) {
      shape = follow(shape, style);
      style = style.inside(shape);
    }
    // Checked after the reading above, which is harmless for an empty clipPath: a null pugixml
    // node has no attributes and an empty name, so isShape refuses it here. The sibling test looks
    // at the clipPath's own child, not at the shape a use led to.
    if (!named(clipPath, "clipPath") || !isShape(shape) || clipPath.first_child().next_sibling())
      throw ArtError("a clipPath must hold exactly one shape, or one use of a shape");
    addNode(Node::Kind::Clip, pathOf(shape), style);
  }

  // A shape with data-follows keeps its style, but its own geometry is not read; the borrowed
  // index stands in for a path.
  std::uint16_t pathOf(pugi::xml_node shape) {
    const pugi::xml_attribute follows = shape.attribute("data-follows");
    if (!follows) return builder_.indexOf(outlineOf(shape));
    if (std::find(kLentOutlines.begin(), kLentOutlines.end(), follows.value()) ==
        kLentOutlines.end())
      throw ArtError("no drawing lends the outline " + inQuotes(follows.value()));
    return Node::kBorrowedPath;
  }

  // The reach starts at 0, which is right for content; add fills it in for motions and clips.
  void addNode(Node::Kind kind, std::uint16_t subject, const Presentation& style) {
    nodes().push_back({kind, subject, builder_.indexOf(style.style(builder_)),
                       builder_.indexOf(style.transform), 0});
  }

  std::vector<Node>& nodes() { return builder_.tables.nodes; }

  TableBuilder& builder_;
  pugi::xml_node root_;
  std::map<std::string_view, pugi::xml_node> ids_;
};

}  // namespace

void addDrawing(TableBuilder& builder, std::string_view name, std::string_view svg) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
    // The parser reports a byte offset, so the newlines before it are counted to give a line
    // number that starts at 1.
    const std::string_view read = svg.substr(0, parsed.offset);
    const auto line = 1 + std::count(read.begin(), read.end(), '\n');
    throw ArtError("malformed XML in line " + std::to_string(line) + ": " + parsed.description());
  }
  const pugi::xml_node root = document.child("svg");
  if (!root) throw ArtError("there is no <svg> element");
  // Noted before the layers are added, so that the difference afterwards counts this drawing's
  // layers, lent outlines included.
  const std::size_t firstLayer = builder.tables.layers.size();
  SvgReader(builder, root).addLayers();
  builder.tables.drawings.push_back({builder.indexOf(name), narrowed(firstLayer),
                                     narrowed(builder.tables.layers.size() - firstLayer),
                                     builder.indexOf(root.attribute("data-pupils").value())});
}

}  // namespace avatar
