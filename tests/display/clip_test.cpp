#include "display/clip.h"

#include <gtest/gtest.h>

namespace avatar {
namespace {

TEST(Clip, PlaysThroughItsScriptsAndLoopsUntilStopped) {
  Clip clip("clip");
  int arrivals = 0;
  clip.setScript(3, [&] {
    if (++arrivals == 2) clip.stop();
  });
  clip.setLoop(2, 4);
  clip.enterStage();
  clip.playFrom(1);
  std::vector<int> frames;
  for (int step = 0; step < 7; ++step) {
    clip.step();
    frames.push_back(clip.frame());
  }
  EXPECT_EQ(frames, (std::vector{2, 3, 4, 2, 3, 3, 3}));
  clip.showFrame(3);
  EXPECT_EQ(arrivals, 3) << "showing the frame it stands on is an arrival too";
}

TEST(Clip, ANestedClipWaitsForItsFrameAndEntersOnce) {
  Clip parent("parent");
  Clip child("child");
  int entries = 0;
  child.setScript(1, [&] { ++entries; });
  child.playFrom(1);
  parent.place(child, 2);
  parent.enterStage();
  parent.step();
  EXPECT_EQ(entries, 0);
  parent.showFrame(2);
  parent.showFrame(2);
  parent.step();
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(child.frame(), 2);
}

TEST(Clip, RewiringDuringATapServesLaterTapsOnly) {
  Clip clip("clip");
  std::string ran;
  clip.addHandler({"a", [&] {
                     clip.clearHandlers();
                     clip.addHandler({"c", [&] { ran += 'c'; }});
                     ran += 'a';
                   }});
  clip.addHandler({"b", [&] { ran += 'b'; }});
  clip.tap();
  clip.tap();
  EXPECT_EQ(ran, "abc");
}

}  // namespace
}  // namespace avatar
