#pragma once

#include <vector>

#include "artwork/art_library.h"
#include "display/scenery.h"
#include "shell/editor.h"

namespace avatar {

/// What lies behind a page's controls: the open tab, the page dots and the words.
Sprite panelSprite(const ArtLibrary& art, int page, const std::vector<EditorClip*>& controls);

}  // namespace avatar
