#pragma once

#include "artwork/artwork.h"
#include "display/stage.h"
#include "platform/platform.h"
#include "shell/root_screen.h"

namespace avatar {

/// The whole avatar maker, standing on its title page.
class App {
 public:
  explicit App(Platform& platform);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Silences the music, which ends with the app.
  ~App();

  Stage& stage() { return stage_; }
  Editor& editor() { return root_.MALE_type; }
  const ArtLibrary& art() const { return artwork_.library(); }

 private:
  Stage stage_;
  Root_Screen root_;
  Artwork artwork_;
};

}  // namespace avatar
