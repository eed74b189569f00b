// The avatar maker in a desktop window.

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <stdexcept>

#include "display/frame_clock.h"
#include "hosts/desktop/desktop_platform.h"
#include "hosts/desktop/folder_library.h"
#include "hosts/desktop/pictures_folder.h"
#include "hosts/desktop/sdl_audio.h"
#include "hosts/desktop/window.h"

namespace avatar {
namespace {

struct SdlVideo {
  SdlVideo() {
    // Left to itself, SDL would fall back on a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                environment("WAYLAND_DISPLAY").empty() ? "x11" : "x11,wayland");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
      throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
    // X11 takes our pixels as they are; going through OpenGL would only cost memory.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo() { SDL_Quit(); }
};

FrameClock::Seconds now() { return std::chrono::steady_clock::now().time_since_epoch(); }

// Sleeps until an event comes or a step is due, then passes on all events. False means quit.
bool takeEvents(Window& window, const FrameClock& clock) {
  constexpr int kForever = -1;
  const auto untilStep = std::chrono::ceil<std::chrono::milliseconds>(clock.nextStep() - now());
  const int timeout =
      window.visible() ? static_cast<int>(std::max(0L, untilStep.count())) : kForever;
  SDL_Event event;
  bool pending = SDL_WaitEventTimeout(&event, timeout);
  for (; pending; pending = SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    window.handle(event);
  }
  return true;
}

void run() {
  const SdlVideo video;
  SdlAudio audio;
  FolderLibrary photos(picturesFolder());
  Platform platform = desktopPlatform(audio, photos);
  App app(platform);
  Window window(app);
  FrameClock clock;
  do {
    photos.deliverEvents();
    if (!window.visible()) continue;
    for (int steps = clock.takeSteps(now()); steps > 0; --steps) app.stage().step();
    window.draw();
  } while (takeEvents(window, clock));
  photos.finish();
}

}  // namespace
}  // namespace avatar

int main() {
  try {
    avatar::run();
  } catch (const std::exception& error) {
    std::cerr << "avatar-maker: " << error.what() << '\n';
    return 1;
  }
}
