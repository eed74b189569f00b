#include "support/app_test.h"

namespace avatar {
namespace {

using Accessories = EditorTest;

TEST_F(Accessories, PushedUpGlassesFollowTheHairAndEarringsTheEar) {
  tap("Hair Arrow_Forward Hair_17 Tone_9 Ear Ear_7 Extras Glasses_13");
  for (const char* set : kHairSets) {
    EXPECT_EQ(frames(set), Numbers{17});
    EXPECT_EQ(shown(set), Numbers{9});
  }
  EXPECT_EQ(frame("Specs_13"), 17);
  for (const char* set : {"Ears", "Earring"}) EXPECT_EQ(frames(set), Numbers{7});
}

TEST_F(Accessories, LensSwatchesSetTheGroupOfTheirPage) {
  const struct {
    const char* taps;
    int page;
    Numbers worn;
    const char* clips;
    int frame;
  } cases[] = {
      {"Extras Glasses_1 Lens_2 shades_2", 252, {1}, "Specs_1-6", 4},
      {"Lens_1 Lens_2", 252, {1}, "Specs_1-6", 3},
      {"Glasses_1", 251, {}, "Specs_1", 1},
      {"Glasses_1", 251, {1}, "Specs_2-6", 3},
      {"Glasses_7 Lens_5 shades_2", 257, {7}, "Specs_7 Specs_9", 10},
      {"Extras shades_2", 251, {7}, "Specs_1-6", 2},
      {"Glasses_8 shades_2", 258, {8}, "Specs_8", 2},
      {"Glasses_11 shades_5", 259, {11}, "Specs_10-12", 5},
      {"Glasses_14 Lens_3 shades_2", 265, {14}, "Specs_14", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taps);
    tap(c.taps);
    EXPECT_EQ(editor.frame(), c.page);
    EXPECT_EQ(shown("Specs"), c.worn);
    for (const std::string& clip : words(c.clips)) EXPECT_EQ(frame(clip), c.frame) << clip;
  }
  EXPECT_EQ(handlers("Lens_3"), Strings{"Lens3i"});
  EXPECT_EQ(handlers("shades_2"), Strings{"LensC2n"});
}

TEST_F(Accessories, TogglesHideTheirExclusionSets) {
  const std::pair<const char*, const char*> cases[] = {
      {"Extras Arrow_Forward_b Detail_5 Detail_9", "Details_7"},
      {"Detail_1 Detail_2", "Blush_a Blush_b"},
      {"Detail_1", "Blush_b"},
      {"Detail_14", "Details_12"},
      {"Detail_14", ""},
      {"Arrow_Forward_b Detail_1 Detail_8 Detail_9 Detail_10", "Earring_1 Earring_8-10"},
      {"Detail_11 Detail_5 Detail_13", "Earring_5 Earring_9 Earring_11 Earring_13"},
      {"Detail_12 Detail_14", "Earring_5 Earring_12-14"},
      {"Detail_7", "Earring_5 Earring_7"},
      {"Detail_8 Detail_5", "Earring_8"},
      {"Arrow_Back Detail_3", "Earring_8 Details_1"},
  };
  for (const auto& [taps, expected] : cases) {
    tap(taps);
    Names worn = names("Blush_a Blush_b Details_1-12 Earring_1-14");
    std::erase_if(worn, [&](const std::string& name) { return !editor.clip(name).visible(); });
    EXPECT_EQ(worn, names(expected)) << taps;
  }
}

}  // namespace
}  // namespace avatar
