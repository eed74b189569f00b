/*
 * Checks what holds before and at the tap on the title page: no sound, no other control, and a
 * banner only with an ad unit.
 */
#include "support/app_test.h"

namespace avatar {
namespace {

TEST(RootScreen, TheTitlePageWaitsForItsTapAndOnlyASettingBringsTheBanner) {
  for (const std::string unit : {"", "unit-1"}) {
    TestApp t(unit);
    // A hundred steps without a tap show that the title page doesn't move on by itself.
    t.step(100);
    EXPECT_EQ(t.offered(), Names{"Title_Page"});
    EXPECT_EQ(t.platform.advertising.bannerShown(), !unit.empty());
    EXPECT_EQ(t.audio.calls, Strings{});
    t.touch("Title_Page");
    EXPECT_EQ(t.editor.frame(), 1);
    EXPECT_EQ(t.offered(), Names{});
    EXPECT_EQ(t.audio.calls, Strings{"loop"});
  }
}

TEST(RootScreen, NoSoundStartsInTheBackground) {
  TestApp t;
  t.platform.lifecycle.setForeground(false);
  // The tap's loop is held back until the app returns to the foreground.
  t.tap("Title_Page");
  EXPECT_EQ(t.audio.calls, Strings{});
  t.platform.lifecycle.setForeground(true);
  EXPECT_EQ(t.audio.calls, Strings{"loop"});
}

}  // namespace
}  // namespace avatar
