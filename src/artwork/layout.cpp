/*
 * Turns a control's name, kind and page into the name of a box in the layout drawing and looks
 * that box up, so controls that take turns in one spot can share a box.
 */
#include "artwork/layout.h"

#include "shell/sections.h"

namespace avatar {

std::string areaName(const std::string& control, ClipKind kind, int page) {
  const auto [family, number] = membershipOf(control);
  switch (kind) {
    case ClipKind::Arrow:
      if (page == kFinalView) return "save";
      return control.starts_with(kForward) ? "forward" : "back";
    case ClipKind::OptionButton:
      // Numbers wrap round after a page's worth of buttons: button kButtonsPerPage + 1 lands on 1
      // again.
      return family == "BG_type" ? control : member("button", (number - 1) % kButtonsPerPage + 1);
    case ClipKind::Swatch:
      return family == "Tone" && page == sectionOf("Face").firstPage() ? member("skin", number)
                                                                       : control;
    default:
      return control;
  }
}

Rect areaOf(const ArtLibrary& art, std::string_view name) {
  return art.drawing("interface/layout").box(name);
}

Rect placeOf(const ArtLibrary& art, const EditorClip& control, int page) {
  return areaOf(art, areaName(control.name(), control.kind, page));
}

}  // namespace avatar
