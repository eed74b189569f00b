#include <random>

#include "app/screen.h"
#include "eyes/eye_shapes.h"
#include "sheet/likeness.h"
#include "support/app_test.h"

namespace avatar {
namespace {

struct RandomUse : EditorTest {
  void actAtRandom() {
    const std::vector<TapArea> areas = stage.scenery().tapAreas();
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const int action = below(100);
    if (action < 60) {
      // The tabs come first; mostly passing them over reaches the deeper pages.
      const std::size_t skipped =
          areas.size() > kSections.size() && below(8) > 0 ? kSections.size() : 0;
      touch(areas[skipped + below(areas.size() - skipped)].clip->name());
    } else if (action < 70) {
      const Point anywhere{below(700) - 30.F, below(1240) - 30.F};
      stage.press(anywhere);
      stage.release(anywhere);
    } else if (action < 97) {
      step(below(12));
    } else {
      platform.lifecycle.setForeground(below(2) == 0);
    }
    photos.pictures.clear();
  }

  void expectOneOfEachSet() {
    for (const char* set : {"Chins", "Noses", "NosesF", "Lips", "Ears"})
      EXPECT_EQ(shown(set), Numbers{frame("MBody")});
    for (const char* set : kHairSets) {
      EXPECT_EQ(shown(set), Numbers{editor.family("Hairs").shown()});
      EXPECT_EQ(frames(set), Numbers{frame("Specs_13")});
    }
    for (const char* set : {"Lipstick", "Shirts"}) EXPECT_EQ(shown(set).size(), 1U);
    for (const char* set : {"Eyes_Shadow", "Specs", "Details"}) EXPECT_LE(shown(set).size(), 1U);
    EXPECT_EQ(visibleOf("BLUE RED YELLOW GREEN GREY"), 1);
  }

  void expectFittingAccessories() {
    EXPECT_EQ(frames("Eyes_Shadow"), Numbers{eyeOnFrame(frame("Eyes")).shape});
    EXPECT_EQ(frames("Earring"), frames("Ears"));
    EXPECT_TRUE(shown("Details").empty() || visibleOf("Blush_a Blush_b") == 0);
    for (const char* group : {"Earring_1-6", "Earring_7-8 Earring_11 Earring_14",
                              "Earring_7 Earring_9 Earring_12", "Earring_7 Earring_10 Earring_13"})
      EXPECT_LE(visibleOf(group), 1);
  }

  long visibleOf(const char* clips) {
    const Strings list = words(clips);
    return std::count_if(list.begin(), list.end(),
                         [&](const std::string& name) { return editor.clip(name).visible(); });
  }

  std::mt19937 random{2026};
};

TEST_F(RandomUse, KeepsThePortraitWholeAndTheEditorOnAPage) {
  Numbers visited;
  for (int action = 0; action < 50'000 && !HasFailure(); ++action) {
    actAtRandom();
    expectOneOfEachSet();
    expectFittingAccessories();
    EXPECT_TRUE(editor.pages().contains(editor.frame() + editor.playing()));
    EXPECT_TRUE(platform.lifecycle.inForeground() || audio.calls.back() == "stop");
    visited.insert(editor.frame());
  }
  EXPECT_GT(visited.size(), 110U);
}

TEST_F(RandomUse, ACachedFrameLooksLikeAFreshOne) {
  CairoCanvas canvas(kStageWidth, kStageHeight);
  Screen screen(app, canvas, kStageWidth, kStageHeight);
  for (int action = 0; action < 250; ++action) {
    photos.able = action % 2 == 0;
    actAtRandom();
    screen.update();
    if (action % 2 == 0) {
      ASSERT_EQ(differingPixels(canvas, shot()), 0) << "on page " << editor.frame();
    }
  }
}

}  // namespace
}  // namespace avatar
