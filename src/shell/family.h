#pragma once

#include <vector>

#include "display/clip.h"

namespace avatar {

/// Clips that share a base name, in number order. A variant set is a family.
class Family {
 public:
  /// Adds the next member.
  void add(Clip& clip) { members_.push_back(&clip); }

  int size() const { return static_cast<int>(members_.size()); }

  /// The member in that place, counted from 1.
  Clip& operator[](int number) const { return *members_.at(number - 1); }

  /// Shows the frame on every member, hidden or not.
  void showFrame(int frame) const {
    for (Clip* clip : members_) clip->showFrame(frame);
  }

  /// Shows that member and hides the others.
  void showOnly(int number) const {
    for (int each = 1; each <= size(); ++each)
      each == number ? (*this)[each].show() : (*this)[each].hide();
  }

  /// Hides every member.
  void hide() const { showOnly(0); }

  /// Hides the other members, then shows that one if it is hidden and hides it if it is shown.
  void toggleAlone(int number) const {
    for (int each = 1; each <= size(); ++each)
      if (each != number) (*this)[each].hide();
    (*this)[number].toggle();
  }

  /// The first member that is shown; 0 if none is.
  int shown() const {
    for (int each = 1; each <= size(); ++each)
      if ((*this)[each].visible()) return each;
    return 0;
  }

 private:
  std::vector<Clip*> members_;
};

}  // namespace avatar
