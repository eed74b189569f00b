#include "support/app_test.h"

namespace avatar {
namespace {

using Eyes = EditorTest;

TEST_F(Eyes, ShapesPupilsAndIrisesShowTheirFramesAndPages) {
  const struct {
    const char* before;
    const char* control;
    const char* handler;
    int page;
    int frame;
    int shadowFit;
  } cases[] = {
      {"Eye", "Pupil_3", "Pupil3a", 22, 11, 1},
      {"", "Pupile_Color_4", "Eyeris4c", 22, 14, 1},
      {"Pupil_1", "Pupil_3", "Pupil3a", 22, 11, 1},
      {"eye_3", "Pupil_5", "Pupil5b", 33, 56, 3},
      {"eye_6", "Pupil_2", "Pupil2f", 38, 81, 6},
      {"eye_8", "Pupile_Color_1", "Eyeris1n", 43, 110, 8},
      {"eye_9 Pupil_2", "Pupile_Color_2", "Eyeris2m", 47, 126, 9},
      {"eye_14 Pupil_4", "Pupile_Color_5", "Eyeris5w", 68, 221, 14},
      {"Arrow_Forward eye_22", "Pupil_5", "Pupil5v", 96, 392, 22},
      {"", "eye_26", "eye26", 103, 460, 26},
      {"Arrow_Forward Arrow_Forward eye_45", "Pupile_Color_5", "Eyeris5uu", 139, 844, 45},
      {"", "Pupil_2", "Pupil2oo", 140, 845, 45},
      // These swatches change the eye to their page's first shape, and the shadow follows.
      {"Arrow_Back", "Pupil_2", "Pupil2aa", 109, 525, 29},
      {"Eye", "Pupile_Color_2", "Eyeris2a", 20, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handler);
    tap(c.before);
    EXPECT_EQ(handlers(c.control), Strings{c.handler});
    tap(c.control);
    EXPECT_EQ(editor.frame(), c.page);
    EXPECT_EQ(frame("Eyes"), c.frame);
    EXPECT_EQ(frames("Eyes_Shadow"), Numbers{c.shadowFit});
  }
}

TEST_F(Eyes, AShadowOutlastsTheShapeAndLeavesNoMark) {
  tap("Eye Tone_12 eye_7");
  EXPECT_EQ(shown("Eyes_Shadow"), Numbers{3});
  tap("Tone_18");
  EXPECT_EQ(shown("Eyes_Shadow"), Numbers{});
  EXPECT_EQ(frames("Tone"), Numbers{1});
}

TEST_F(Eyes, BrowsComeFromEitherPage) {
  tap("Brow Brow_5");
  EXPECT_EQ(frame("Brows"), 5);
  tap("Arrow_Forward Brow_28");
  EXPECT_EQ(frame("Brows"), 28);
}

}  // namespace
}  // namespace avatar
