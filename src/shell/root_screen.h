#pragma once

#include "shell/editor.h"

namespace avatar {

/// The outermost clip: the title page on frame 1, and the editor from frame 2 on.
class Root_Screen : public Clip {
 public:
  Root_Screen(PageRegistry pages, const Stage& stage, Platform& platform);

  Clip Title_Page{"Title_Page"};
  Editor MALE_type;

 private:
  void Title_Pg();
};

}  // namespace avatar
