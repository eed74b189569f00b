/*
 * Counts the steps due by `now`; a backlog of five steps or more shrinks to one.
 */
#include "display/frame_clock.h"

namespace avatar {

int FrameClock::takeSteps(Seconds now) {
  constexpr Seconds kStep{1.0 / kStepsPerSecond};
  constexpr int kMostStepsAtOnce = 5;
  if (now - next_ >= kMostStepsAtOnce * kStep) next_ = now;
  int steps = 0;
  for (; next_ <= now; next_ += kStep) ++steps;
  return steps;
}

}  // namespace avatar
