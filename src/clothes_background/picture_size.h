#pragma once

namespace avatar {

/// The saved picture is the stage's top-left corner, one pixel to a unit.
inline constexpr int kPictureWidth = 640;
inline constexpr int kPictureHeight = 760;

}  // namespace avatar
