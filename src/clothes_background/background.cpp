/*
 * Wires the background page's controls to the editor: a scene button moves the scene clip, a
 * colour swatch shows one backdrop, and both then mark the choice.
 */
#include "clothes_background/background.h"

#include "clothes_background/scenes.h"
#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr int kBackgroundPage = sectionOf("Background").firstPage();
constexpr int kBackdropCount = kBackdrops.size();

}  // namespace

void addBackgrounds(PageRegistry& pages) {
  Page& page = pages.at(kBackgroundPage);
  for (const Scene& scene : kScenes)
    page.wire(member("BG_type", scene.number), named("BG", scene.number), [=](Editor& editor) {
      // addTimelines gives this clip a loop over the scene's own frames, so starting at the first
      // of them keeps it in that scene.
      editor.clip("BG_ANI_1").playFrom(scene.firstFrame);
      editor.showFrame(kBackgroundPage);
      editor.highlight("BG_type", scene.number);
    });

  for (int colour = 1; colour <= kBackdropCount; ++colour)
    page.wire(member("BG_Tone", colour), named("Tone", colour, "color_BG"), [=](Editor& editor) {
      editor.backdrops().showOnly(colour);
      editor.mark("BG_Tone", colour);
    });
}

}  // namespace avatar
