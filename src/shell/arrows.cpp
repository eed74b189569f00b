/*
 * Gives arrows their handlers: a press animates the arrow and sends the editor to the target page.
 */
#include "shell/arrows.h"

#include "shell/editor.h"

namespace avatar {

void restArrow(Page& page, const char* arrow) {
  // The lambda keeps the pointer and not the text, so the name must outlive the page; the
  // `kForward` constants do.
  page.run([=](Editor& editor) { editor.clip(arrow).showFrame(kRestFrame); });
}

void wireArrow(Page& page, const char* arrow, std::string handler, int target) {
  page.wire(arrow, std::move(handler), [=](Editor& editor) {
    editor.clip(arrow).playFrom(kPressFrame);
    editor.playFrom(target);
  });
}

void wireRestedArrow(Page& page, const char* arrow, std::string handler, int target) {
  restArrow(page, arrow);
  wireArrow(page, arrow, std::move(handler), target);
}

}  // namespace avatar
