/*
 * Writes the app's state as JSON by hand, walking the editor's clips and then the stage's tap
 * areas through one list writer.
 */
#include "replay/state_json.h"

#include <sstream>

namespace avatar {
namespace {

template <typename Items, typename Write>
void writeList(std::ostream& out, Items&& items, Write write) {
  // Empty before the first item and a comma after it, so an empty list writes nothing and there is
  // no trailing comma.
  const char* separator = "";
  for (const auto& item : items) {
    out << separator;
    write(item);
    separator = ",";
  }
}

}  // namespace

std::string stateJson(App& app) {
  Editor& editor = app.editor();
  std::ostringstream out;
  // Without boolalpha, a clip's visibility would print as 1 or 0 and not as a JSON boolean.
  out << std::boolalpha << R"({"page":)" << (editor.onStage() ? editor.frame() : 0)
      << R"(,"clips":{)";
  writeList(out, editor.clips(), [&](const auto& entry) {
    out << '"' << entry.first << R"(":[)" << entry.second.frame() << ',' << entry.second.visible()
        << ']';
  });
  out << R"(},"offered":{)";
  writeList(out, app.stage().scenery().tapAreas(), [&](const TapArea& area) {
    const Rect& box = area.box;
    out << '"' << area.clip->name() << R"(":{"box":[)" << box.x << ',' << box.y << ',' << box.width
        << ',' << box.height << R"(],"handlers":[)";
    writeList(out, area.clip->handlers(),
              [&](const Handler& handler) { out << '"' << handler.name << '"'; });
    out << "]}";
  });
  out << "}}";
  return out.str();
}

}  // namespace avatar
