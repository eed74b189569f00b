#include "shell/page.h"

#include <algorithm>

#include "shell/editor.h"

namespace avatar {

void Page::wire(const std::string& control, std::string handler, Action action) {
  wired_.insert(control);
  offers_.insert(control);
  run([control, handler = std::move(handler), action = std::move(action)](Editor& editor) {
    editor.clip(control).addHandler({handler, [&editor, &action] { action(editor); }});
  });
}

void Page::inherit(const Page& parent, std::initializer_list<std::string_view> families) {
  for (const std::string& control : parent.offers_)
    if (std::find(families.begin(), families.end(), membershipOf(control).family) != families.end())
      offers_.insert(control);
}

void Page::arrive(Editor& editor) const {
  editor.stop();
  // The wiring rule: this page's handlers replace the earlier ones, on the controls it wires only.
  for (const std::string& control : wired_) editor.clip(control).clearHandlers();
  for (const Action& operation : operations_) operation(editor);
}

}  // namespace avatar
