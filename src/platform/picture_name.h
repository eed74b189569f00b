#pragma once

#include <array>
#include <ctime>
#include <string>

namespace avatar {

/// What a picture saved now is called, by the local date and time and without an ending.
inline std::string pictureName() {
  const std::time_t now = std::time(nullptr);
  std::array<char, sizeof "avatar-2000-01-01-120000"> name{};
  std::strftime(name.data(), name.size(), "avatar-%Y-%m-%d-%H%M%S", std::localtime(&now));
  return name.data();
}

}  // namespace avatar
