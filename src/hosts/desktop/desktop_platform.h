#pragma once

#include <iostream>

#include "hosts/desktop/environment.h"
#include "platform/platform.h"

namespace avatar {

/// A platform that logs to standard error and takes the setting from the environment.
inline Platform desktopPlatform(Audio& audio, PhotoLibrary& photos) {
  return {audio, photos, [](const std::string& line) { std::cerr << line << '\n'; },
          Advertising(environment("AVATAR_AD_UNIT"))};
}

/// For running without a loudspeaker.
class Silence final : public Audio {
 public:
  void loop(const Sound&) override {}
  void stopAll() override {}
};

}  // namespace avatar
