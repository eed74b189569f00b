#pragma once

#include <chrono>

namespace avatar {

inline constexpr int kStepsPerSecond = 30;

/// Turns a host's time into steps of the frame loop.
class FrameClock {
 public:
  using Seconds = std::chrono::duration<double>;

  /// How many steps have fallen due since the last call. A long stall is dropped, not replayed.
  int takeSteps(Seconds now);

  /// When the next step falls due.
  Seconds nextStep() const { return next_; }

 private:
  Seconds next_{};
};

}  // namespace avatar
