#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "app/screen.h"
#include "hosts/desktop/cairo_canvas.h"

namespace avatar {

/// A resizable window that shows the app and passes it taps and changes of focus.
class Window {
 public:
  /// Opens it as large as suits the display. Throws if that fails.
  explicit Window(App& app);

  /// Acts on an input or window event.
  void handle(const SDL_Event& event);

  /// Whether any of it can be seen.
  bool visible() const;

  /// Shows what has changed since the last call.
  void draw();

 private:
  void present(SDL_Surface& surface, const PixelBox& box) const;
  void handleWindowEvent(Uint8 event);
  void handleButton(const SDL_MouseButtonEvent& button);

  App& app_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::optional<CairoCanvas> canvas_;
  std::optional<Screen> screen_;
  bool exposed_ = false;
};

}  // namespace avatar
