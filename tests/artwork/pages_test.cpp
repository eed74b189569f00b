#include "sheet/likeness.h"
#include "support/app_test.h"

namespace avatar {
namespace {

using Pages = EditorTest;

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(Pages, ControlsAreLargeEnoughApartAndOnTheStage) {
  for (const auto& [page, script] : editor.pages()) {
    if (page == kFinalView) tap("Background Arrow_Forward");
    editor.showFrame(page);
    const std::vector<TapArea> areas = stage.scenery().tapAreas();
    for (const TapArea& area : areas) {
      const Rect& box = area.box;
      SCOPED_TRACE(area.clip->name());
      EXPECT_GE(std::min(box.width, box.height), 56);
      EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= kStageWidth &&
                  box.y + box.height <= kStageHeight);
      EXPECT_EQ(std::count_if(areas.begin(), areas.end(),
                              [&](const TapArea& other) { return overlap(box, other.box); }),
                1);
    }
  }
}

TEST_F(Pages, TheFramePassedOnTheWayToASectionLooksLikeItsFirstPage) {
  tap("Background BG_type_9");
  editor.showFrame(219);
  const CairoCanvas passing = shot();
  editor.showFrame(220);
  EXPECT_EQ(differingPixels(passing, shot()), 0);
}

}  // namespace
}  // namespace avatar
