/*
 * Paints the backdrop of a page's controls from layers of the panel drawing. panelSprite gathers
 * the swatch families among the controls and hands them to a painter that the sprite keeps for
 * later. paintPanel then picks layers by the page's section and those families, and paintPageDots
 * adds the row of dots.
 */
#include "artwork/panel.h"

#include <algorithm>
#include <set>

#include "artwork/layout.h"
#include "artwork/sprite_maker.h"
#include "shell/sections.h"

namespace avatar {
namespace {

void paintPageDots(const Brush& brush, const Section& section, int page) {
  const auto& pages = section.mainPages;
  const auto count = std::count_if(pages.begin(), pages.end(), [](int each) { return each != 0; });
  // A page that is not itself a main page counts with the main pages before it: with main pages 4
  // and 7, page 5 gives 1. Unused entries are 0 and must come last, since only the first count
  // entries are looked at.
  const auto reached =
      std::count_if(pages.begin(), pages.begin() + count, [=](int each) { return each <= page; });
  if (count == 1) return;
  const Rect middle = areaOf(brush.art, "page-dot");
  // The offsets centre the row on the box: three dots stand at -1, 0 and 1 widths, two at -0.5 and
  // 0.5.
  for (int dot = 1; dot <= count; ++dot)
    centredOn(brush, middle)
        .within(Matrix::translation((dot - (count + 1) / 2.F) * middle.width, 0))
        .paint(
            brush.art.drawing("interface/controls")[dot == reached ? "this-page" : "other-page"]);
}

void paintPanel(const Brush& brush, int page, const std::set<std::string_view>& swatchFamilies) {
  const Drawing panel = brush.art.drawing("interface/panel");
  if (page == kFinalView) return brush.paint(panel["final-view"]);
  brush.paint(panel["tab-bar"]);
  const Section* section = sectionOnPage(page);
  if (section == nullptr)
    return brush.paint(panel[page == kStartPage ? "welcome" : "welcome-back"]);
  brush.paint(panel[section->tab]);
  paintPageDots(brush, *section, page);
  if (swatchFamilies.empty()) brush.paint(panel[std::string("hint-") + section->tab]);
  for (const std::string_view family : swatchFamilies)
    brush.paint(panel[std::string("label-").append(family)]);
}

}  // namespace

Sprite panelSprite(const ArtLibrary& art, int page, const std::vector<EditorClip*>& controls) {
  // A set, so that a family's label is painted once however many of its swatches are on the page.
  std::set<std::string_view> swatchFamilies;
  for (const EditorClip* control : controls)
    if (control->kind == ClipKind::Swatch)
      swatchFamilies.insert(membershipOf(control->name()).family);
  return makeSprite(art, areaOf(art, "panel"), {SpriteKind::Panel, {page}},
                    [=](const Brush& brush) { paintPanel(brush, page, swatchFamilies); });
}

}  // namespace avatar
