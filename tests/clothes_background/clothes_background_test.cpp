#include "sheet/likeness.h"
#include "support/app_test.h"

namespace avatar {
namespace {

using Clothes = EditorTest;
using Background = EditorTest;

TEST_F(Clothes, TheColourOutlastsTheShirtAndTwoShirtsStopAtSeventeen) {
  tap("Shirt Tone_18 Arrow_Forward Shirt_21");
  EXPECT_EQ(editor.frame(), 303);
  EXPECT_EQ(shown("Shirts"), Numbers{21});
  for (int shirt = 1; shirt <= 35; ++shirt)
    EXPECT_EQ(frame(member("Shirts", shirt)), shirt == 14 || shirt == 21 ? 17 : 18);
  tap("Shirt_27");
  EXPECT_EQ(handlers("Tone_9"), Strings{"Tone9color_s6"});
  tap("Tone_9 Shirt_15");
  EXPECT_EQ(editor.frame(), 302);
  EXPECT_EQ(frames("Shirts"), Numbers{9});
}

TEST_F(Background, EachSceneLoopsInItsOwnFramesWhateverTheBackdrop) {
  const int cases[][3] = {{1, 1, 49},   {2, 50, 20},  {3, 70, 130}, {4, 240, 60},
                          {5, 300, 15}, {8, 200, 40}, {9, 315, 5},  {10, 320, 120}};
  tap("Background");
  for (const auto& [scene, first, length] : cases) {
    touch(member("BG_type", scene));
    touch("BG_Tone_4");
    step(length - 1);
    EXPECT_EQ(frame("BG_ANI_1"), first + length - 1);
    step(1);
    EXPECT_EQ(frame("BG_ANI_1"), first);
  }
  for (const std::string backdrop : kBackdrops)
    EXPECT_EQ(editor.clip(backdrop).visible(), backdrop == "GREEN");
}

struct FinalView : EditorTest {
  FinalView() { tap("Background BG_type_9 Arrow_Forward"); }
};

TEST_F(FinalView, EachTapSavesOneCleanPictureAlsoAfterComingBack) {
  EXPECT_EQ(stage.scenery().tapAreas().size(), 2U) << "the tabs are hidden";
  EXPECT_EQ(photos.pictures.size(), 0U);
  const CairoCanvas before = shot();
  tap("Arrow_Forward Arrow_Forward");
  EXPECT_GT(differingPixels(before, shot()), 200'000) << "the flash is unmistakable";
  tap("invisible_wall Background Arrow_Forward Arrow_Forward");
  ASSERT_EQ(photos.pictures.size(), 3U);
  for (const CairoCanvas& picture : photos.pictures) {
    ASSERT_EQ(picture.width(), 640);
    ASSERT_EQ(picture.height(), 760);
    EXPECT_TRUE(
        std::equal(picture.pixels().begin(), picture.pixels().end(), before.pixels().begin()));
  }
}

TEST_F(FinalView, AFailedSaveIsLoggedAndShownForAFewSeconds) {
  const CairoCanvas quiet = shot();
  const auto noticeShowsAfter = [&](int steps) {
    step(steps);
    return differingPixels(quiet, shot()) > 0;
  };
  tap("Arrow_Forward Arrow_Forward");
  photos.requests[0].onComplete();
  EXPECT_FALSE(noticeShowsAfter(60));
  photos.requests[1].onError("disk full");
  EXPECT_TRUE(noticeShowsAfter(60));
  EXPECT_FALSE(noticeShowsAfter(90));

  photos.able = false;
  touch("Arrow_Forward");
  EXPECT_EQ(frame("CAMERA_FLASH"), 2);
  EXPECT_TRUE(noticeShowsAfter(60));
  EXPECT_EQ(photos.pictures.size(), 2U);
  EXPECT_EQ(log, (Strings{"disk full", "not supported."}));
}

}  // namespace
}  // namespace avatar
