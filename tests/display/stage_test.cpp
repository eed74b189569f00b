#include "support/app_test.h"

namespace avatar {
namespace {

using StageTest = EditorTest;

TEST_F(StageTest, OnlyAPressAndReleaseOnOneControlIsATap) {
  const std::vector<TapArea> tabs = stage.scenery().tapAreas();
  const Point nose = tabs[3].box.centre();
  const Point mouth = tabs[4].box.centre();
  stage.press(nose);
  stage.release(mouth);
  stage.release(nose);
  stage.press({-5, 10});
  stage.release(nose);
  EXPECT_EQ(editor.frame(), 1);
  stage.press(nose);
  stage.release({nose.x + 10, nose.y - 10});
  EXPECT_EQ(editor.frame(), 180);
}

}  // namespace
}  // namespace avatar
