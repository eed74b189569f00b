#pragma once

#include "platform/photo_library.h"

namespace avatar {

/// The photo library of a browser: each picture arrives as a download.
class Downloads final : public PhotoLibrary {
 public:
  bool canAdd() override;
  std::unique_ptr<Canvas> makeRaster(int width, int height) override;
  void add(std::unique_ptr<Canvas> raster, Request request) override;
};

}  // namespace avatar
