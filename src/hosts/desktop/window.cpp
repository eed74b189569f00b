/*
 * Connects an SDL window to the app: events become presses, releases and foreground changes, and
 * drawing copies changed pixels to the window's surface. `draw` makes the canvas and screen to fit
 * the surface, updates the screen and presents the box that changed. Window events just set
 * `exposed_`, which makes the next `draw` present everything. Presses need the screen for their
 * coordinates, so they count from the first `draw` on.
 */
#include "hosts/desktop/window.h"

#include <stdexcept>
#include <utility>

namespace avatar {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Window* openWindow(float height) {
  // Leaves room for the title bar.
  constexpr float kShareOfDisplay = 0.92F;
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) fail("cannot measure the display");
  // The cap of 1 means the window never opens above its natural size. For a height of 1200 on a
  // display with 1000 usable rows, the height limit is 0.92 * 1000 / 1200 = 0.77, giving a window
  // about 920 high unless the width limits it further.
  const float scale =
      std::min({1.F, kShareOfDisplay * display.h / height, 1.F * display.w / kStageWidth});
  SDL_Window* window =
      SDL_CreateWindow("Avatar Maker", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(std::lround(kStageWidth * scale)),
                       static_cast<int>(std::lround(height * scale)),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) fail("cannot open a window");
  return window;
}

}  // namespace

Window::Window(App& app) : app_(app), window_(openWindow(screenHeight(app)), SDL_DestroyWindow) {}

void Window::handle(const SDL_Event& event) {
  // SDL reports a finger as a mouse too, so listening to the mouse alone gives each tap once.
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
    handleButton(event.button);
  if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window.event);
}

bool Window::visible() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::draw() {
  // Fetched on every call because SDL invalidates the surface when the window is resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) fail("cannot draw in the window");
  const PixelBox whole{0, 0, surface->w, surface->h};
  if (!screen_ || screen_->whole() != whole) {
    // The old screen was built on the old canvas, so it goes before the canvas is replaced.
    screen_.reset();
    canvas_.emplace(surface->w, surface->h);
    screen_.emplace(app_, *canvas_, surface->w, surface->h);
  }
  PixelBox box = screen_->update();
  // The update above runs in either case, so the canvas is current before all of it is copied.
  if (std::exchange(exposed_, false)) box = whole;
  if (!box.empty()) present(*surface, box);
}

void Window::present(SDL_Surface& surface, const PixelBox& box) const {
  // Canvas rows follow each other without padding, so in a canvas 800 wide the pixel at left 10,
  // top 2 has index 1610. The surface may pad its rows, hence `pitch` below.
  const std::uint32_t* from = &canvas_->pixels()[box.top * surface.w + box.left];
  Uint8* to = static_cast<Uint8*>(surface.pixels) + box.top * surface.pitch +
              box.left * surface.format->BytesPerPixel;
  SDL_ConvertPixels(box.width(), box.height(), SDL_PIXELFORMAT_RGB888, from,
                    surface.w * sizeof *from, surface.format->format, to, surface.pitch);
  const SDL_Rect changed{box.left, box.top, box.width(), box.height()};
  SDL_UpdateWindowSurfaceRects(window_.get(), &changed, 1);
}

void Window::handleWindowEvent(Uint8 event) {
  Lifecycle& lifecycle = app_.editor().platform().lifecycle;
  switch (event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return lifecycle.setForeground(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return lifecycle.setForeground(true);
    case SDL_WINDOWEVENT_RESTORED:
      // A window can be restored without focus; it then stays in the background until focus is
      // gained.
      return lifecycle.setForeground(SDL_GetKeyboardFocus() == window_.get());
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      exposed_ = true;
  }
}

void Window::handleButton(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT || !screen_) return;
  // On a dense display the window has more pixels than the pointer has positions.
  int width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  // With a canvas 1600 pixels wide in a window 800 wide the density is 2, so a click at x = 100
  // lands on pixel 200.
  const float density = static_cast<float>(canvas_->width()) / width;
  const Point where = screen_->toStage({button.x * density, button.y * density});
  if (button.state == SDL_PRESSED)
    app_.stage().press(where);
  else
    app_.stage().release(where);
}

}  // namespace avatar
