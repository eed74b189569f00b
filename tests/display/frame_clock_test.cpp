#include "display/frame_clock.h"

#include <gtest/gtest.h>

namespace avatar {
namespace {

TEST(FrameClock, KeepsThirtyStepsASecondAtAnyRefreshRateAndDropsAStall) {
  for (const int rate : {12, 60, 144}) {
    FrameClock clock;
    int steps = 0;
    for (int tick = 0; tick < 10 * rate; ++tick)
      steps += clock.takeSteps(FrameClock::Seconds(100 + 1.0 * tick / rate));
    EXPECT_NEAR(steps, 300, 2) << rate;
    EXPECT_EQ(clock.takeSteps(FrameClock::Seconds(500)), 1);
  }
}

}  // namespace
}  // namespace avatar
