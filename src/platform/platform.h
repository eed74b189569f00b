#pragma once

#include <functional>
#include <string>

#include "platform/advertising.h"
#include "platform/audio.h"
#include "platform/lifecycle.h"
#include "platform/photo_library.h"

namespace avatar {

/// All that a host lends the app; it outlives the app.
struct Platform {
  Audio& audio;
  PhotoLibrary& photos;
  std::function<void(const std::string& line)> debugLog;
  Advertising advertising;
  Lifecycle lifecycle{};
};

}  // namespace avatar
