/*
 * Joins the background page to the final view and handles the taps there. The forward arrow on the
 * background page hides the section tabs and goes to the final view, where the same arrow saves
 * the picture and plays the flash. The wall brings the tabs back and leads to the resting page.
 * The outcome of a save comes back through the request's two callbacks.
 */
#include "clothes_background/final_view.h"

#include "clothes_background/picture_size.h"
#include "shell/arrows.h"
#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr int kBackgroundPage = sectionOf("Background").firstPage();

void ArrowF15(Editor& editor) {
  editor.clip(kForward).playFrom(kPressFrame);
  for (const Section& section : kSections) editor.clip(section.tab).hide();
  editor.playFrom(kFinalView);
}

// The flash plays on every tap, so without a notice a lost picture would pass for a saved one.
void onCrError(Editor& editor, const std::string& reason) {
  editor.platform().debugLog(reason);
  editor.notice().playFrom(kPressFrame);
}

// Success needs no answer of its own, as ArrowF99 plays the flash whatever the outcome.
void onCrComplete() {}

void takePic(Editor& editor) {
  PhotoLibrary& photos = editor.platform().photos;
  // Tested first, so that no raster is made where pictures cannot be added; the user gets the
  // notice instead.
  if (!photos.canAdd()) return onCrError(editor, "not supported.");
  PhotoLibrary::Request request{[&editor](const std::string& reason) { onCrError(editor, reason); },
                                onCrComplete};
  constexpr PixelBox kWholePicture{0, 0, kPictureWidth, kPictureHeight};
  constexpr Colour kWhite{255, 255, 255, 255};
  std::unique_ptr<Canvas> raster = photos.makeRaster(kPictureWidth, kPictureHeight);
  // Parts of the picture that the stage leaves unpainted come out white.
  raster->clear(kWholePicture, kWhite);
  editor.stage().draw(*raster, kWholePicture);
  // The raster and the request are handed over here and must not be used afterwards. The error
  // callback refers to the editor, which has to outlive the request.
  photos.add(std::move(raster), std::move(request));
}

void ArrowF99(Editor& editor) {
  editor.clip(kForward).playFrom(kPressFrame);
  editor.clip("CAMERA_FLASH").playFrom(kPressFrame);
}

void wall_Final(Editor& editor) {
  // Undoes the hiding in ArrowF15; without it the editor would come back with no tabs.
  for (const Section& section : kSections) editor.clip(section.tab).show();
  editor.playFrom(kRestingPage);
}

}  // namespace

void addFinalView(PageRegistry& pages) {
  Page& background = pages.at(kBackgroundPage);
  restArrow(background, kForward);
  background.wire(kForward, "ArrowF15", ArrowF15);

  Page& page = pages.at(kFinalView);
  page.wire(kForward, "takePic", takePic);
  restArrow(page, kForward);
  page.wire(kForward, "ArrowF99", ArrowF99);
  page.wire("invisible_wall", "wall_Final", wall_Final);
}

}  // namespace avatar
