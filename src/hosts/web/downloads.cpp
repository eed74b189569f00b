/*
 * Turns a finished raster into a browser download and reports the outcome through the request's
 * callbacks.
 */
#include "hosts/web/downloads.h"

#include <emscripten.h>

#include "hosts/web/browser.h"
#include "hosts/web/web_canvas.h"
#include "platform/picture_name.h"

namespace avatar {

// Belongs to the browser from `download_start` until `download_ended`.
struct DownloadTicket {
  // Keeps the canvas open while the browser reads it, since destroying a `WebCanvas` closes its
  // number.
  std::unique_ptr<Canvas> raster;
  PhotoLibrary::Request request;
};

bool Downloads::canAdd() { return download_possible(); }

std::unique_ptr<Canvas> Downloads::makeRaster(int width, int height) {
  return std::make_unique<WebCanvas>(width, height);
}

void Downloads::add(std::unique_ptr<Canvas> raster, Request request) {
  // Read before the raster moves into the ticket. The cast relies on the raster coming from
  // `makeRaster`.
  const int canvas = static_cast<const WebCanvas&>(*raster).number();
  download_start(canvas, (pictureName() + ".png").c_str(),
                 new DownloadTicket{std::move(raster), std::move(request)});
}

extern "C" EMSCRIPTEN_KEEPALIVE void download_ended(DownloadTicket* returned, const char* error) {
  // Takes ownership back, so ticket and raster are freed after either callback.
  const std::unique_ptr<DownloadTicket> ticket(returned);
  if (error != nullptr)
    ticket->request.onError(error);
  else
    ticket->request.onComplete();
}

}  // namespace avatar
