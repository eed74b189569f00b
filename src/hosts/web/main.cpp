// The avatar maker in a browser.

#include <emscripten.h>

#include <optional>

#include "ad_unit.h"
#include "app/screen.h"
#include "display/frame_clock.h"
#include "hosts/web/browser.h"
#include "hosts/web/downloads.h"
#include "hosts/web/web_audio.h"
#include "hosts/web/web_canvas.h"

namespace avatar {

/// The app on the page's canvas. Positions are in device pixels.
class WebHost {
 public:
  void frame(FrameClock::Seconds now) {
    if (!platform_.lifecycle.inForeground()) return;
    const int steps = clock_.takeSteps(now);
    for (int step = 0; step < steps; ++step) app_.stage().step();
    if (steps > 0) draw();
  }

  void press(Point pixel) {
    if (screen_) app_.stage().press(screen_->toStage(pixel));
  }

  void release(Point pixel) {
    if (!screen_) return;
    app_.stage().release(screen_->toStage(pixel));
    draw();
  }

  void show(bool shown) {
    platform_.lifecycle.setForeground(shown);
    // A phone may throw away the canvases of a page that it is not showing.
    if (!shown) screen_.reset();
  }

 private:
  void draw() {
    const PixelBox viewport{0, 0, page_width(), page_height()};
    if (viewport.empty()) return;
    if (!screen_ || screen_->whole() != viewport) {
      screen_.reset();
      canvas_.emplace(viewport.width(), viewport.height(), WebCanvas::Place::OnPage);
      screen_.emplace(app_, *canvas_, viewport.width(), viewport.height());
    }
    screen_->update();
  }

  WebAudio audio_;
  Downloads downloads_;
  Platform platform_{audio_, downloads_, [](const std::string& line) { page_log(line.c_str()); },
                     Advertising(kAdUnit)};
  App app_{platform_};
  FrameClock clock_;
  std::optional<WebCanvas> canvas_;
  std::optional<Screen> screen_;
};

extern "C" {

EMSCRIPTEN_KEEPALIVE void host_frame(WebHost* host, double milliseconds) {
  host->frame(std::chrono::duration<double, std::milli>(milliseconds));
}
EMSCRIPTEN_KEEPALIVE void host_press(WebHost* host, float x, float y) { host->press({x, y}); }
EMSCRIPTEN_KEEPALIVE void host_release(WebHost* host, float x, float y) { host->release({x, y}); }
EMSCRIPTEN_KEEPALIVE void host_show(WebHost* host, bool shown) { host->show(shown); }
}

}  // namespace avatar

// The host lives as long as the page, which goes on after `main` returns.
int main() { page_listen(new avatar::WebHost); }
