#pragma once

#include <functional>

namespace avatar {

/// Whether the app is in the foreground, and who hears when that changes.
class Lifecycle {
 public:
  std::function<void()> onLeave = [] {};
  std::function<void()> onReturn = [] {};

  bool inForeground() const { return inForeground_; }

  /// Reports where the app is; saying the same twice is one event.
  void setForeground(bool inForeground) {
    if (inForeground == inForeground_) return;
    inForeground_ = inForeground;
    (inForeground ? onReturn : onLeave)();
  }

 private:
  bool inForeground_ = true;
};

}  // namespace avatar
