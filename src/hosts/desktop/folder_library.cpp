/*
 * Saves pictures as PNG files on background threads and reports the results on the thread that
 * asks for them. Each add starts a save and queues its future; deliverEvents and finish take saves
 * from the front, so callbacks come in the order of adding.
 */
#include "hosts/desktop/folder_library.h"

#include <unistd.h>

#include "hosts/desktop/new_file.h"
#include "hosts/desktop/png_file.h"
#include "platform/picture_name.h"

namespace avatar {

bool FolderLibrary::canAdd() {
  std::error_code failure;
  std::filesystem::create_directories(folder_, failure);
  return !failure && access(folder_.c_str(), W_OK | X_OK) == 0;
}

std::unique_ptr<Canvas> FolderLibrary::makeRaster(int width, int height) {
  return std::make_unique<CairoCanvas>(width, height);
}

void FolderLibrary::add(std::unique_ptr<Canvas> raster, Request request) {
  auto save = [raster = std::move(raster), folder = folder_, stem = pictureName()]() mutable {
    const std::vector<std::uint8_t> png = encodePng(static_cast<const CairoCanvas&>(*raster));
    // The pixels are not needed once encoded, so their memory is freed before the slower write to
    // disk.
    raster.reset();
    writeNewPng(folder, stem, png);
  };
  saves_.push_back({std::async(std::launch::async, std::move(save)), std::move(request)});
}

void FolderLibrary::deliverEvents() {
  // Only the oldest save is looked at, so one that ended early waits for those before it.
  while (!saves_.empty() &&
         saves_.front().outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    reportOldest();
}

void FolderLibrary::finish() {
  while (!saves_.empty()) reportOldest();
}

void FolderLibrary::reportOldest() {
  // The save leaves the queue before its callback runs, so the callback may add another picture.
  Save save = std::move(saves_.front());
  saves_.pop_front();
  try {
    save.outcome.get();
  } catch (const std::exception& error) {
    return save.request.onError(error.what());
  }
  save.request.onComplete();
}

}  // namespace avatar
