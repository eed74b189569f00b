#pragma once

#include "artwork/portrait.h"
#include "shell/editor.h"

namespace avatar {

/// The portrait that the editor's clips stand for now.
Portrait portraitOf(Editor& editor);

}  // namespace avatar
