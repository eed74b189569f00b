#pragma once

#include <array>

namespace avatar {

/// A background scene and the frames of `BG_ANI_1` in which it loops.
struct Scene {
  int number;
  int firstFrame;
  int frameCount;
};

/// The eight scenes in the order of their buttons; there are no scenes 6 and 7.
inline constexpr std::array<Scene, 8> kScenes = {{
    {1, 1, 49},
    {2, 50, 20},
    {3, 70, 130},
    {4, 240, 60},
    {5, 300, 15},
    {8, 200, 40},
    {9, 315, 5},
    {10, 320, 120},
}};

/// The scene that a frame of `BG_ANI_1` belongs to.
constexpr const Scene& sceneOnFrame(int frame) {
  for (const Scene& scene : kScenes)
    if (frame >= scene.firstFrame && frame < scene.firstFrame + scene.frameCount) return scene;
  return kScenes[0];
}

}  // namespace avatar
