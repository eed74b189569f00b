/*
 * Taps through several sections and checks that a chosen shape sets all members of its families,
 * while a tone changes only the family its page governs.
 */
#include "support/app_test.h"

namespace avatar {
namespace {

using NoseAndMouth = EditorTest;

TEST_F(NoseAndMouth, ShapesReachEveryToneAndASharedSwatchServesOnlyItsPage) {
  // The tones go 4 on Hair, 5 on Mouth and 7 on Face, so Hairs, Lipstick and Lips must end on 4, 5
  // and 7.
  tap("Nose Arrow_Forward Nose_20 Hair Tone_4 Mouth Tone_5 Arrow_Forward Mouth_17 Face Tone_7");
  for (const char* set : {"Noses", "NosesF"}) EXPECT_EQ(frames(set), Numbers{20});
  for (const char* set : {"Lips", "Lipstick"}) EXPECT_EQ(frames(set), Numbers{17});
  EXPECT_EQ(shown("Hairs"), Numbers{4});
  EXPECT_EQ(shown("Lipstick"), Numbers{5});
  EXPECT_EQ(shown("Lips"), Numbers{7});
}

}  // namespace
}  // namespace avatar
