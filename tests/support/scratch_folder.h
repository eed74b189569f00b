#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace avatar {

/// An empty folder that goes away with the test.
struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "avatar-test-XXXXXX";
    path = mkdtemp(pattern.data());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  /// Makes or replaces a file in it.
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path / name) << text;
  }

  std::filesystem::path path;
};

}  // namespace avatar
