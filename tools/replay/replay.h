#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/app.h"
#include "display/compositor.h"
#include "hosts/desktop/cairo_canvas.h"
#include "hosts/desktop/desktop_platform.h"
#include "hosts/desktop/folder_library.h"

namespace avatar {

/// The real app, renderer and photo library without a window, driven by commands.
class Replay {
 public:
  explicit Replay(const std::filesystem::path& pictures) : photos_(pictures) {}

  /// Finishes the saves under way.
  ~Replay() { photos_.finish(); }

  /// Carries out one line, writing to `out` only for `state`. Throws the reason if it cannot.
  void execute(const std::string& line, std::ostream& out);

  App& app() { return app_; }
  FolderLibrary& photos() { return photos_; }

  /// Touches the middle of the named clip. Throws if that is not on screen.
  void tap(std::string_view name);

  /// Runs the frame loop, which first hears how the saves under way ended.
  void step(int steps);

  /// Brings the frame up to date, as a window would, and returns it.
  const CairoCanvas& frame();

 private:
  void touch(Point where);

  Silence audio_;
  FolderLibrary photos_;
  Platform platform_ = desktopPlatform(audio_, photos_);
  App app_{platform_};
  CairoCanvas canvas_{kStageWidth, kStageHeight};
  Compositor compositor_;
};

}  // namespace avatar
