#pragma once

#include <string_view>

#include "artwork/art_library.h"
#include "shell/editor.h"

namespace avatar {

/// A named area of the stage, such as "picture" or "panel".
Rect areaOf(const ArtLibrary& art, std::string_view name);

/// The name of the area in which a control stands on a page that offers it.
std::string areaName(const std::string& control, ClipKind kind, int page);

/// Where a control stands, and takes taps, on a page that offers it.
Rect placeOf(const ArtLibrary& art, const EditorClip& control, int page);

}  // namespace avatar
