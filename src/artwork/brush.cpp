/*
 * Walks the nodes of a layer and turns them into fills, strokes, clips and lettering. Brush::paint
 * hands a node to paintNode together with the nodes it governs, and a clip or motion paints those
 * by calling paint again. Place, time, opacity and colours travel in the brush, which is copied to
 * be changed, so what one branch alters does not reach its neighbours.
 */
#include "artwork/brush.h"

#include <array>
#include <cmath>

#include "artwork/lettering.h"

namespace avatar {
namespace {

// Below this a transform has squashed its shapes to nothing, and canvases cannot invert it.
constexpr float kLeastDeterminant = 1e-9F;

using Key = std::array<float, Motion::kNumbersPerKey>;

// Finds where the time falls between two keys and blends them. With 3 keys over a length of 20,
// frame 15 gives position 1.5, halfway between the second key and the third. The length must be
// above zero, since it divides.
Key valueAt(const Motion& motion, std::span<const float> keys, int time) {
  const int elapsed = time - motion.begin;
  // Adding the length mends the negative remainder before the begin: 5 frames early in a loop of
  // 20 gives -5, then 15. A loop is thus already turning before it begins, while a single run
  // waits on its first key.
  const int frame = motion.repeats ? (elapsed % motion.length + motion.length) % motion.length
                                   : std::clamp<int>(elapsed, 0, motion.length);
  const int lastKey = motion.keyCount - 1;
  const float position = static_cast<float>(frame * lastKey) / motion.length;
  const int before = static_cast<int>(position);
  const auto number = [&](int key, std::size_t index) {
    // On the last frame the position is the last key itself, so the key after it is held back to
    // stay within this motion.
    return keys[(motion.firstKey + std::min(key, lastKey)) * Motion::kNumbersPerKey + index];
  };
  Key value;
  for (std::size_t i = 0; i < value.size(); ++i)
    value[i] =
        number(before, i) + (number(before + 1, i) - number(before, i)) * (position - before);
  return value;
}

Brush moved(Brush brush, const Motion& motion) {
  const auto [first, second, third] = valueAt(motion, brush.art.tables().keys, brush.time);
  switch (motion.kind) {
    case Motion::Kind::Translate:
      return brush.within(Matrix::translation(first, second));
    case Motion::Kind::Scale:
      return brush.within(Matrix::scaling(first, second));
    case Motion::Kind::Rotate:
      return brush.within(Matrix::rotation(first, {second, third}));
    case Motion::Kind::Fade:
      // Multiplies, so a fade inside another fade combines with it: 0.5 within 0.5 leaves 0.25.
      brush.opacity *= std::clamp(first, 0.F, 1.F);
  }
  return brush;
}

Colour colourOf(const Brush& brush, const Paint& paint) {
  Colour colour = brush.art.colour(paint, brush.colouring);
  colour.alpha = static_cast<std::uint8_t>(std::lround(colour.alpha * brush.opacity));
  return colour;
}

Path pathOf(const Brush& brush, const Node& node) {
  return node.subject == Node::kBorrowedPath ? brush.borrowed
                                             : pathAt(brush.art.tables(), node.subject);
}

// The stroke goes on after the fill and so lies over its edge.
void paintShape(const Brush& brush, const Path& path, const Style& style) {
  if (const Colour fill = colourOf(brush, style.fill); fill.alpha > 0)
    brush.canvas.fill(path, brush.toPixels, fill, style.rule);
  if (const Colour stroke = colourOf(brush, style.stroke); stroke.alpha > 0)
    brush.canvas.stroke(path, brush.toPixels, stroke, style.pen);
}

void paintNode(const Brush& brush, const Node& node, Layer governed,
               const Brush::SlotFiller& fillSlot) {
  const ArtTables& tables = brush.art.tables();
  const Brush placed = brush.within(tables.transforms[node.transform]);
  // Leaving here also skips the nodes that a squashed clip or motion governs, as Brush::paint
  // steps over them in either case.
  if (std::abs(placed.toPixels.determinant()) < kLeastDeterminant) return;
  const Style& style = tables.styles[node.style];
  switch (node.kind) {
    case Node::Kind::Shape:
      return paintShape(placed, pathOf(brush, node), style);
    case Node::Kind::Clip:
      brush.canvas.pushClip(pathOf(brush, node), placed.toPixels, style.rule);
      // Uses the outer brush: a clip's transform places its outline but does not move the nodes
      // inside. A motion's transform does move them, since it paints with `placed`.
      brush.paint(governed, fillSlot);
      return brush.canvas.popClip();
    case Node::Kind::Motion:
      return moved(placed, tables.motions[node.subject]).paint(governed, fillSlot);
    case Node::Kind::Slot:
      if (fillSlot) fillSlot(tables.strings[node.subject], placed);
      return;
    case Node::Kind::Text:
    case Node::Kind::CentredText:
      return write(placed, tables.strings[node.subject], colourOf(brush, style.fill),
                   node.kind == Node::Kind::Text ? Align::Start : Align::Middle);
  }
}

}  // namespace

// Multiplying on the right applies the new transform to points first, which nests it inside the
// space the brush already stands in.
Brush Brush::within(const Matrix& transform) const {
  Brush copy = *this;
  copy.toPixels = toPixels * transform;
  return copy;
}

Brush Brush::after(int frames) const {
  Brush copy = *this;
  copy.time = frames;
  return copy;
}

Brush Brush::with(Palette palette, int row) const {
  Brush copy = *this;
  copy.colouring.choose(palette, row);
  return copy;
}

void Brush::paint(Layer layer, const SlotFiller& fillSlot) const {
  if (opacity <= 0) return;
  // Steps past the governed nodes: a clip at index 0 with a reach of 2 takes nodes 1 and 2, and
  // the loop goes on at 3.
  for (std::size_t i = 0; i < layer.size(); i += 1 + layer[i].reach)
    paintNode(*this, layer[i], layer.subspan(i + 1, layer[i].reach), fillSlot);
}

}  // namespace avatar
