/*
 * Drives the whole app by taps and steps and compares its clips, sounds, pages, offered controls
 * and handlers with tables of expected values. The base fixture has already touched the title page
 * and run 60 steps, so each test begins on the start page with the music loop recorded. Within a
 * test the state carries over from one table row to the next, so the order of the rows matters.
 */
#include "support/app_test.h"

namespace avatar {
namespace {

using Shell = EditorTest;

TEST_F(Shell, StartsWithTheFirstPortrait) {
  EXPECT_EQ(editor.clips().size(), 627U);
  EXPECT_EQ(editor.pages().size(), 203U);
  Names visible;
  for (const auto& [name, clip] : editor.clips()) {
    if (clip.kind == ClipKind::Portrait && clip.visible()) visible.insert(name);
    // Comparing two conditions checks both directions: these two clips must have left frame 1, and
    // the others must still stand on it.
    EXPECT_EQ(clip.frame() != 1, name == "Tune" || name == "BG_ANI_1") << name;
  }
  EXPECT_EQ(visible,
            names("MBody Eyes Brows Chins_shadow BG_ANI_1 Chins_1 Noses_1 NosesF_1 Lips_1 Ears_1 "
                  "Lipstick_1 Hairs_1 HairsF_1 HairsB_1 HairsE_1 Shirts_35 RED"));
}

TEST_F(Shell, TheMusicStopsInTheBackgroundAndStartsAgainOnlyOnReturn) {
  step(3000);
  platform.lifecycle.setForeground(false);
  // The repeated call must not record a second stop.
  platform.lifecycle.setForeground(false);
  step(3000);
  EXPECT_EQ(audio.calls, words("loop stop"));
  platform.lifecycle.setForeground(true);
  EXPECT_EQ(audio.calls, words("loop stop loop"));
  // Tune has run for thousands of steps by now, so frame 1 shows that the return starts it afresh.
  EXPECT_EQ(frame("Tune"), 1);
}

TEST_F(Shell, EachTabOpensItsSectionWhichRewiresTheTabBefore) {
  const struct {
    const char* tab;
    // The frame straight after the touch, before a step runs. Where it differs from page, the
    // section passes through it first: Face lands on 4 and settles on 5, while Nose is on 180 at
    // once.
    int atOnce;
    int page;
    const char* firstHandler;
    std::size_t handlerCount;
    const char* finalHandler;
  } cases[] = {
      {"Face", 4, 5, "Face_1", 15, "Face_3"},
      {"Eye", 19, 20, "Eye_1", 1, "Eye_2"},
      {"Brow", 159, 160, "Brow_button", 1, "Brow_Button_2"},
      {"Nose", 180, 180, "Nose_Button_1", 15, "Nose_Button_2"},
      {"Mouth", 200, 200, "Mouth_Button_1", 15, "Mouth_Button_2"},
      {"Hair", 219, 220, "Hair_Button_1", 1, "Hair_Button_2"},
      {"Ear", 239, 240, "Ear_Button_1", 15, "Ear_Button_2"},
      {"Extras", 250, 251, "Extras_1", 1, "Extras_2"},
      {"Shirt", 299, 300, "Shirt_1_button", 1, "Shirt_2_button"},
      {"Background", 319, 320, "Background_1", 1, "Background_1"},
  };
  // The first round sees the handlers as first wired, the second what visiting the other tabs has
  // left. Face, for example, begins with 15 handlers, Face_1 in front, and later has only Face_3.
  for (const bool firstRound : {true, false})
    for (const auto& c : cases) {
      SCOPED_TRACE(c.tab);
      EXPECT_EQ(handlers(c.tab).front(), firstRound ? c.firstHandler : c.finalHandler);
      EXPECT_EQ(handlers(c.tab).size(), firstRound ? c.handlerCount : 1);
      touch(c.tab);
      EXPECT_EQ(editor.frame(), c.atOnce);
      EXPECT_EQ(frame(c.tab), 2);
      // While a section is still on its way to its page nothing but the tabs takes a tap.
      EXPECT_EQ(offered().empty(), c.atOnce != c.page);
      step(5);
      EXPECT_EQ(editor.frame(), c.page);
    }
}

TEST_F(Shell, PagesOfferTheirOwnControlsAndWhatTheyInherit) {
  const struct {
    const char* taps;
    int page;
    const char* offers;
  } cases[] = {
      {"Face", 5, "Arrow_Forward chin_1-14 Tone_1-14"},
      {"Arrow_Forward", 6, "Arrow_Back Arrow_Forward_b chin_15-28"},
      {"Arrow_Forward_b", 7, "Arrow_Back_b chin_29"},
      {"Eye", 20, "Arrow_Forward eye_1-14 Tone_10-18 Pupil_1-5 Pupile_Color_1-5"},
      {"eye_14 Pupil_2", 66, "Arrow_Forward eye_1-14 Tone_10-18 Pupil_1-4"},
      {"Pupil_4", 68, "Arrow_Forward eye_1-14 Tone_10-18 Pupil_1-4 Pupile_Color_1-5"},
      {"Arrow_Forward eye_24", 100, "Arrow_Forward Arrow_Back eye_15-28"},
      {"Arrow_Forward Arrow_Forward eye_45 Pupil_2", 140, "Arrow_Back eye_43-45 Pupil_1-2"},
      {"Brow Arrow_Forward Brow_20", 161, "Arrow_Back Brow_15-28"},
      {"Nose Arrow_Forward Arrow_Forward_b", 182, "Arrow_Back_b Nose_29-34"},
      {"Mouth Arrow_Forward Arrow_Forward_b Arrow_Forward_b", 203, "Arrow_Back Mouth_43-48"},
      {"Hair Arrow_Forward Arrow_Forward_b", 222,
       "Arrow_Back_b Arrow_Forward_b Hair_29-42 Tone_1-18"},
      {"Ear", 240, "Ear_1-12"},
      {"Extras Glasses_9 Lens_4", 256, "Arrow_Forward_b Glasses_1-14 Lens_1-5 shades_1-2"},
      {"Glasses_11", 259, "Arrow_Forward_b Glasses_1-14 shades_1-5"},
      {"Glasses_13", 262, "Arrow_Forward_b Glasses_1-14"},
      {"Arrow_Forward_b Arrow_Forward_b", 267, "Arrow_Back Detail_1-14"},
      {"Shirt Shirt_14", 301, "Arrow_Forward Shirt_1-14 Tone_1-17"},
      {"Arrow_Forward Shirt_26", 304, "Arrow_Back Arrow_Forward_b Shirt_15-28 Tone_1-18"},
      {"Background", 320, "Arrow_Forward BG_type_1-5 BG_type_8-10 BG_Tone_1-5"},
      {"Arrow_Forward", 325, "Arrow_Forward invisible_wall"},
      {"invisible_wall", 323, ""},
  };
  for (const auto& c : cases) {
    // Each row taps on from the page where the last one ended: the first Arrow_Forward works
    // because Face has just opened page 5. Inserting or moving a row changes what the later ones
    // start from.
    tap(c.taps);
    EXPECT_EQ(editor.frame(), c.page);
    EXPECT_EQ(offered(), names(c.offers)) << c.page;
  }
}

TEST_F(Shell, ArrowsJoinTheMainPagesOfEachSectionBothWays) {
  const auto turn = [&](const char* arrow, const char* otherArrow) {
    // A page may carry its arrow under either of two names, so this taps whichever is on offer.
    tap(offered().contains(arrow) ? arrow : otherArrow);
  };
  for (const Section& section : kSections) {
    tap(section.tab);
    // A zero ends the list of main pages early when a section has fewer than the array holds.
    for (std::size_t next = 1; next < section.mainPages.size() && section.mainPages[next] != 0;
         ++next) {
      turn(kForward, kForwardB);
      EXPECT_EQ(editor.frame(), section.mainPages[next]);
      turn(kBack, kBackB);
      EXPECT_EQ(editor.frame(), section.mainPages[next - 1]);
      // Read after stepping back and before going forward again. The forward arrow must then stand
      // on frame 1, except in the section that begins on page 251, which is Extras.
      const bool atRest = frame(offered().contains(kForward) ? kForward : kForwardB) == 1;
      EXPECT_EQ(atRest, section.firstPage() != 251) << editor.frame();
      // Goes forward once more, so that the next round starts from mainPages[next].
      turn(kForward, kForwardB);
    }
  }
}

TEST_F(Shell, EveryHandlerHasItsOwnNameAndOneControl) {
  std::map<std::string, Names> controlsOf;
  for (const auto& [page, script] : editor.pages()) {
    // The handlers are read from the live clip, so the page has to be shown before its controls
    // are asked for theirs.
    editor.showFrame(page);
    for (const std::string& control : script.offers())
      for (const std::string& handler : handlers(control)) controlsOf[handler].insert(control);
  }
  EXPECT_EQ(controlsOf.size(), 1022U);
  // A handler name found on two controls would have a set of two here, while the same control met
  // on several pages still counts once.
  for (const auto& [handler, controls] : controlsOf) EXPECT_EQ(controls.size(), 1U) << handler;
}

}  // namespace
}  // namespace avatar
