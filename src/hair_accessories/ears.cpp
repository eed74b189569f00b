/*
 * Wires the ear buttons: a click puts the ears and the earrings on the same frame number, so that
 * the earrings match the chosen ear shape.
 */
#include "hair_accessories/ears.h"

#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr Section kEar = sectionOf("Ear");
constexpr int kEarShapes = 12;

}  // namespace

void addEars(PageRegistry& pages) {
  Page& page = pages.at(kEar.firstPage());
  for (int shape = 1; shape <= kEarShapes; ++shape)
    page.wire(member("Ear", shape), named("Ear", shape, "a"), [=](Editor& editor) {
      editor.family("Ears").showFrame(shape);
      editor.family("Earring").showFrame(shape);
      editor.highlight("Ear", shape);
    });
}

}  // namespace avatar
