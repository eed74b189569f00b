#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "display/clip.h"
#include "display/stage.h"
#include "platform/platform.h"
#include "shell/family.h"
#include "shell/inventory.h"
#include "shell/names.h"
#include "shell/page.h"

namespace avatar {

/// A named clip of the editor.
struct EditorClip : Clip {
  explicit EditorClip(const InventoryEntry& entry) : Clip(entry.name), kind(entry.kind) {}

  const ClipKind kind;
};

/// The editor: a clip whose frames are pages and whose children are the portrait and its controls.
class MALE_section_7 : public Clip {
 public:
  using Clips = std::map<std::string, EditorClip, std::less<>>;

  MALE_section_7(PageRegistry pages, const Stage& stage, Platform& platform);

  /// The named clip. Throws `std::out_of_range` if there is none.
  EditorClip& clip(std::string_view name);

  /// The numbered clips with that base name. Throws `std::out_of_range` if there are none.
  const Family& family(std::string_view name) const;

  /// The five backdrop colours in the order of their swatches.
  const Family& backdrops() const { return backdrops_; }

  /// All named clips.
  Clips& clips() { return clips_; }

  const PageRegistry& pages() const { return pages_; }

  /// The visible controls that a frame offers; a frame without a script offers only the tabs.
  std::vector<EditorClip*> offeredOn(int frame);

  /// Plays an option button's highlight.
  void highlight(std::string_view buttons, int number);

  /// Shows a swatch's mark.
  void mark(std::string_view swatches, int number);

  /// The notice that a picture was not saved; it is none of the named clips.
  Clip& notice() { return notice_; }

  const Stage& stage() const { return stage_; }
  Platform& platform() const { return platform_; }

 private:
  const PageRegistry pages_;
  const Stage& stage_;
  Platform& platform_;
  Clips clips_;
  std::map<std::string_view, Family> families_;
  Family backdrops_;
  Clip notice_{"notice"};
};

}  // namespace avatar
