#pragma once

#include <deque>
#include <filesystem>
#include <future>

#include "platform/photo_library.h"

namespace avatar {

/// A folder of PNG files, named by date and time and written off the frame loop.
class FolderLibrary final : public PhotoLibrary {
 public:
  explicit FolderLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Creates the folder if it is missing, and says whether it can be written to.
  bool canAdd() override;
  std::unique_ptr<Canvas> makeRaster(int width, int height) override;
  void add(std::unique_ptr<Canvas> raster, Request request) override;

  /// Reports the saves that have ended, on the calling thread.
  void deliverEvents();

  /// Waits for the saves under way and reports them. Destruction waits too, but reports nothing.
  void finish();

 private:
  struct Save {
    std::future<void> outcome;
    Request request;
  };

  void reportOldest();

  std::filesystem::path folder_;
  std::deque<Save> saves_;
};

}  // namespace avatar
