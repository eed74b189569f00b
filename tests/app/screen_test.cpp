#include "app/screen.h"

#include "support/app_test.h"

namespace avatar {
namespace {

TEST(Screen, FitsTheStageToAnyCanvasAndKeepsItClearOfTheBanner) {
  for (const char* unit : {"", "unit-1"})
    for (const auto& [width, height] : {std::pair{1170, 2532}, {1600, 900}, {300, 2}, {1, 1}}) {
      SCOPED_TRACE(width);
      TestApp t(unit);
      CairoCanvas canvas(width, height);
      Screen screen(t.app, canvas, width, height);
      screen.update();
      t.tap("Title_Page Hair");
      screen.update();
      const Point first = screen.toStage({0, 0});
      const Point last = screen.toStage({1.F * width, 1.F * height});
      const float pixel = screen.toStage({1, 0}).x - first.x;
      const float banner = *unit ? 100 : 0;
      EXPECT_NEAR(-first.x, last.x - kStageWidth, pixel + 0.1);
      EXPECT_NEAR(-first.y, last.y - kStageHeight - banner, pixel + 0.1);
      EXPECT_NEAR(std::max(first.x, first.y), 0, pixel);
      for (const std::uint32_t argb : canvas.pixels()) ASSERT_EQ(argb >> 24, 255U);
    }
}

using Frames = EditorTest;

TEST_F(Frames, OnlyWhatMovesIsDrawnAgain) {
  CairoCanvas canvas(kStageWidth, kStageHeight);
  Screen screen(app, canvas, kStageWidth, kStageHeight);
  screen.update();
  step(1);
  EXPECT_EQ(screen.update(), (PixelBox{0, 0, 640, 760}));
  tap("Background BG_type_9");
  step(30);
  screen.update();
  step(1);
  EXPECT_TRUE(screen.update().empty());
}

}  // namespace
}  // namespace avatar
