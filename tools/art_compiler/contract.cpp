/*
 * Compares compiled art with what the app will ask for by name and lists the gaps. The tables
 * below state the fixed drawings and numbered options, while scenes, pupils, controls, sections
 * and palettes come from the app's own lists, so an addition there is demanded here too. The
 * checks mostly end in need(), which looks up a drawing and its layers, and their reports gather
 * in one sorted set.
 */
#include "art_compiler/contract.h"

#include <algorithm>
#include <set>

#include "art_compiler/scanner.h"
#include "artwork/layout.h"
#include "artwork/lettering.h"
#include "clothes_background/scenes.h"
#include "eyes/eye_shapes.h"
#include "shell/sections.h"

namespace avatar {
namespace {

// Names are separated by spaces.
struct Folder {
  const char* name;
  // Options are numbered from 1 up to and including this.
  int count;
  const char* layers;
  // Layers that may be there. One that is neither here nor in layers is reported as unknown, which
  // catches misspelt ids.
  const char* optionalLayers = "";
  // Slots that must occur somewhere among the drawing's layers.
  const char* slots = "";
};

// In the hair row a drawing must have cap and perch, may have back, sides and fringe, and must
// offer the slot glasses. Earrings demand no particular layer, but one without any is still
// reported.
constexpr Folder kFolders[] = {
    {"faces", 29, "face neck-shadow head"},
    {"eyes", kEyeShapeCount, "eyes shadow"},
    {"brows", 28, "brows"},
    {"noses", 34, "shading tip"},
    {"mouths", 48, "lips colour"},
    {"hair", 44, "cap perch", "back sides fringe", "glasses"},
    {"ears", 12, "ears piercings rim", "", "lobe lower-rim upper-rim tip"},
    {"earrings", 14, "", "lobe lower-rim upper-rim tip along-rim"},
    {"glasses", 14, "glasses"},
    {"details", 12, "", "detail over-lips"},
    {"blushes", 2, "blush"},
    {"shirts", 35, "shirt", "back"},
};

constexpr std::pair<const char*, const char*> kSingleDrawings[] = {
    {"body", "body"},
    {"backdrop", "backdrop"},
    {"interface/controls", "button preview swatch tab forward back save this-page other-page"},
    {"interface/crops", "face eyes brows nose mouth hair ear earring glasses detail shirt scene"},
    {"interface/layout", "stage picture panel flash notice page-dot"},
    {"interface/lettering", "tracking"},
    {"interface/overlays", "flash notice"},
    {"interface/panel", "tab-bar welcome welcome-back final-view"},
    {"interface/surround", "margin strip banner"},
    {"interface/swatches", "pupil none two-cloths"},
    {"interface/title", "title opening"},
};

// Keeps references to the library and its tables, so both must outlive it.
class Checker {
 public:
  explicit Checker(const ArtLibrary& art) : art_(art), tables_(art.tables()) {}

  std::vector<std::string> problems() {
    for (const auto& [name, layers] : kSingleDrawings) need(name, split(layers, ' '));
    for (const Folder& folder : kFolders)
      for (int number = 1; number <= folder.count; ++number) checkOption(folder, number);
    // Scenes bring their own numbers, so the count of 0 is never used.
    for (const Scene& scene : kScenes) checkOption({"scenes", 0, "scene"}, scene.number);
    for (int shape = 1; shape <= kEyeShapeCount; ++shape) checkPupils(shape);
    checkControls();
    checkLetters();
    return {problems_.begin(), problems_.end()};
  }

 private:
  void report(std::string_view drawing, const std::string& reason) {
    // The set drops repeats, since several controls can want the same layer and a letter can occur
    // in many texts.
    problems_.insert(std::string(drawing) + ".svg: " + reason);
  }

  void need(std::string_view name, const std::vector<std::string>& layers) {
    const Drawing drawing = art_.drawing(name);
    // An unknown name yields a drawing with an empty name. Returning here avoids a further line
    // for each of its layers.
    if (drawing.name().empty()) return report(name, "is missing");
    for (const std::string& layer : layers)
      if (!drawing.has(layer)) report(name, "lacks the layer " + inQuotes(layer));
  }

  void checkOption(const Folder& folder, int number) {
    // An option is found by folder and number alone, so the rest of its file name is free.
    const std::string prefix = optionPrefix(folder.name, number);
    const DrawingEntry* only = nullptr;
    for (const DrawingEntry& entry : tables_.drawings) {
      if (!tables_.strings[entry.name].starts_with(prefix)) continue;
      // The first match passes silently and each later one is reported. The last one then goes on
      // to the layer check, which is how a twin can also be told that it lacks a slot.
      if (only != nullptr) report(tables_.strings[entry.name], "has the number of another drawing");
      only = &entry;
    }
    if (only == nullptr) return report(prefix + "*", "is missing");
    checkLayers(folder, *only);
  }

  void checkLayers(const Folder& folder, const DrawingEntry& entry) {
    const std::string_view name = tables_.strings[entry.name];
    need(name, split(folder.layers, ' '));
    if (entry.layerCount == 0) report(name, "has no layer");
    // The layers head and rim are accepted in any option, whatever its folder.
    const auto known =
        split(std::string(folder.layers) + " " + folder.optionalLayers + " head rim", ' ');
    // Starts with all the required slots and strikes off each one met in any layer, so what
    // remains is missing.
    std::vector<std::string> slots = split(folder.slots, ' ');
    for (const LayerEntry& layer : tables_.layers.subspan(entry.firstLayer, entry.layerCount)) {
      const std::string_view id = tables_.strings[layer.name];
      if (std::find(known.begin(), known.end(), id) == known.end())
        report(name, "has the unknown layer " + inQuotes(id));
      for (const Node& node : tables_.nodes.subspan(layer.firstNode, layer.nodeCount))
        if (node.kind == Node::Kind::Slot) std::erase(slots, tables_.strings[node.subject]);
    }
    for (const std::string& slot : slots) report(name, "lacks the slot " + inQuotes(slot));
  }

  void checkPupils(int shape) {
    const Drawing eyes = art_.option("eyes", shape);
    // A missing eyes drawing has already been reported by its folder's check.
    if (eyes.name().empty()) return;
    // The number of styles depends on the shape. Each needs a pupil name in the eyes drawing and a
    // drawing of that name with the layer "pupil".
    for (int style = 1; style <= eyeShape(shape).styleCount(); ++style) {
      if (eyes.pupil(style).empty())
        report(eyes.name(), "names no pupil for style " + std::to_string(style));
      else
        need("pupils/" + std::string(eyes.pupil(style)), {"pupil"});
    }
  }

  void checkControls() {
    for (const InventoryEntry& clip : inventory()) {
      // Skips the clips that need no tap area. invisible_wall is the one clip of kind Other that
      // does.
      if (clip.kind == ClipKind::Portrait ||
          (clip.kind == ClipKind::Other && clip.name != "invisible_wall"))
        continue;
      // A control's area can have another name on the final view, so both are asked for. If the
      // names agree, the set keeps one line.
      for (const int page : {kStartPage, kFinalView})
        need("interface/layout", {areaName(clip.name, clip.kind, page)});
    }
    for (int tone = 1; tone <= kSkinTones; ++tone) need("interface/layout", {member("skin", tone)});
    for (const Section& section : kSections)
      for (const char* drawing : {"interface/panel", "interface/tab-icons"})
        need(drawing, {section.tab});
    for (const PaletteFile& palette : kPaletteFiles)
      need("interface/swatches", {std::string(palette.name)});
  }

  // Goes through the text nodes of all drawings, so a new word in any of them can demand a new
  // glyph from the lettering.
  void checkLetters() {
    for (const Node& node : tables_.nodes)
      if (node.kind == Node::Kind::Text || node.kind == Node::Kind::CentredText)
        for (const char character : tables_.strings[node.subject])
          need(kLettering, {glyphName(character)});
  }

  const ArtLibrary& art_;
  const ArtTables& tables_;
  std::set<std::string> problems_;
};

}  // namespace

std::vector<std::string> missingFrom(const ArtLibrary& art) { return Checker(art).problems(); }

}  // namespace avatar
