#include "support/app_test.h"

namespace avatar {
namespace {

using Face = EditorTest;

TEST_F(Face, ToneAndShapeAreChosenApartAndReachHiddenClips) {
  tap("Face chin_9 Tone_3 Tone_12");
  for (const char* set : {"Chins", "Noses", "NosesF", "Lips", "Ears"})
    EXPECT_EQ(shown(set), Numbers{12}) << set;
  EXPECT_EQ(editor.clip("MBody").currentLabel(), "c12");
  EXPECT_EQ(frames("Chins"), Numbers{9});
  for (const char* follower : {"Details_7", "Details_8", "Chins_shadow"})
    EXPECT_EQ(frame(follower), 9);
  EXPECT_EQ(frame("Tone_3"), 10) << "a mark is never cleared";
  touch("chin_2");
  EXPECT_EQ(frame("chin_2"), 6);
  EXPECT_EQ(shown("Chins"), Numbers{12});
}

TEST_F(Face, ATabResyncsItsSetsUntilTheNextSectionRewiresIt) {
  const struct {
    const char* tab;
    const char* set;
    const char* nextTab;
  } cases[] = {{"Face", "Chins", "Eye"},
               {"Nose", "NosesF", "Mouth"},
               {"Mouth", "Lips", "Hair"},
               {"Ear", "Ears", "Extras"}};
  for (const auto& c : cases) {
    editor.clip("MBody").showFrame(10);
    tap(c.tab);
    EXPECT_EQ(shown(c.set), Numbers{10}) << c.tab;
    tap(c.nextTab);
    editor.clip("MBody").showFrame(4);
    tap(c.tab);
    EXPECT_EQ(shown(c.set), Numbers{10}) << c.tab;
  }
}

}  // namespace
}  // namespace avatar
