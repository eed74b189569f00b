#pragma once

#include "artwork/art_library.h"
#include "display/scenery.h"

namespace avatar {

/// The title page on that frame of its clip: at rest, or opening on the editor.
Sprite titleSprite(const ArtLibrary& art, int frame);

}  // namespace avatar
