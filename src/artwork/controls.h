#pragma once

#include "artwork/art_library.h"
#include "artwork/portrait.h"
#include "display/scenery.h"
#include "shell/editor.h"

namespace avatar {

/// How a tab, arrow, option button or swatch looks now, on a page that offers it.
Sprite controlSprite(const ArtLibrary& art, Editor& editor, const EditorClip& control, int page,
                     const Portrait& worn);

}  // namespace avatar
