#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/canvas.h"

namespace avatar {

/// Where finished pictures go.
class PhotoLibrary {
 public:
  /// Exactly one of the two is called, later and on the frame loop.
  struct Request {
    std::function<void(const std::string& reason)> onError;
    std::function<void()> onComplete;
  };

  virtual ~PhotoLibrary() = default;

  /// Whether pictures can be added just now.
  virtual bool canAdd() = 0;

  /// A blank raster of the kind that `add` takes.
  virtual std::unique_ptr<Canvas> makeRaster(int width, int height) = 0;

  /// Starts adding the raster as a new picture, and does not wait.
  virtual void add(std::unique_ptr<Canvas> raster, Request request) = 0;
};

}  // namespace avatar
