#include "shell/root_screen.h"

namespace avatar {
namespace {

constexpr int kTitleFrame = 1;
constexpr int kEditorFrame = 2;

}  // namespace

Root_Screen::Root_Screen(PageRegistry pages, const Stage& stage, Platform& platform)
    : Clip("Root_Screen"), MALE_type(std::move(pages), stage, platform) {
  place(Title_Page, kTitleFrame);
  place(MALE_type, kEditorFrame);
  setScript(kTitleFrame, [this, &advertising = platform.advertising] {
    if (advertising.isSupported()) {
      advertising.start(advertising.configuredUnit());
      advertising.showBanner();
    }
    stop();
    Title_Page.addHandler({"Title_Pg", [this] { Title_Pg(); }});
  });
  setScript(kEditorFrame, [this] { stop(); });
}

void Root_Screen::Title_Pg() {
  Title_Page.playFrom(kPressFrame);
  playFrom(kEditorFrame);
}

}  // namespace avatar
