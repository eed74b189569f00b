#pragma once

#include <string_view>

#include "artwork/portrait.h"
#include "shell/editor.h"

namespace avatar {

/// What an option button shows: the option with just enough of the user's portrait round it.
struct Preview {
  std::string_view crop;  ///< A rectangle of `interface/crops.svg`.
  Portrait portrait;
};

/// The preview on a button of any section but Background.
Preview previewOf(Editor& editor, Membership button, int page, const Portrait& worn);

}  // namespace avatar
