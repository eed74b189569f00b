#pragma once

#include "artwork/art_library.h"
#include "platform/audio.h"
#include "shell/root_screen.h"

namespace avatar {

/// Gives the clips their labels, loops, stops and music, and starts the scene and the tune.
void addTimelines(Root_Screen& root, const ArtLibrary& art, const Sound& music);

}  // namespace avatar
