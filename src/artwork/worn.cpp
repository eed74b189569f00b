/*
 * Reads the user's choices back out of the editor's clips, where they are kept as which clip is
 * shown and which frame it is on, and packs them into a Portrait.
 */
#include "artwork/worn.h"

#include "eyes/eye_shapes.h"
#include "hair_accessories/extras_pages.h"

namespace avatar {

Portrait portraitOf(Editor& editor) {
  const auto shown = [&](const char* set) { return editor.family(set).shown(); };
  // Gives 0 for a set with nothing shown, which leaves the part out of the portrait; otherwise the
  // shown clip's frame.
  const auto frameShown = [&](const char* set) {
    const int number = shown(set);
    return number == 0 ? 0 : editor.family(set)[number].frame();
  };
  const EyeChoice eye = eyeOnFrame(editor.clip("Eyes").frame());
  // Hairs and Shirts are read in opposite ways: the hair clip that is shown gives the colour and
  // its frame the style, while the shirt clip that is shown gives the shirt and its frame the
  // colour.
  Portrait portrait{
      .skin = editor.clip("MBody").frame(),
      .face = frameShown("Chins"),
      .eyes = eye.shape,
      .pupil = eye.style,
      .iris = eye.iris,
      .eyeShadow = shown("Eyes_Shadow"),
      .brows = editor.clip("Brows").frame(),
      .nose = frameShown("Noses"),
      .mouth = frameShown("Lips"),
      .lipColour = shown("Lipstick"),
      .hair = frameShown("Hairs"),
      .hairColour = shown("Hairs"),
      .ears = frameShown("Ears"),
      .glasses = shown("Specs"),
      .lens = frameShown("Specs"),
      .detail = shown("Details"),
      .shirt = shown("Shirts"),
      .shirtColour = frameShown("Shirts"),
  };
  // More than one can be worn at once, so visible ones are joined as bits: earrings 1 and 3 give 2
  // | 8 = 10.
  const Family& earrings = editor.family("Earring");
  for (int earring = 1; earring <= earrings.size(); ++earring)
    if (earrings[earring].visible()) portrait.earrings |= only(earring);
  for (int blush = 1; blush <= kBlushCount; ++blush)
    if (editor.clip(kBlushes[blush - 1]).visible()) portrait.blushes |= only(blush);
  return portrait;
}

}  // namespace avatar
