/*
 * Builds the small portrait that an option button shows. previewOf starts from a figure with most
 * parts left out, sets the parts that the button's family needs and names the crop to show. The
 * branches run in order and the later ones build on parts set between them, so moving one can
 * change its picture.
 */
#include "artwork/previews.h"

#include "hair_accessories/extras_pages.h"
#include "hair_accessories/glasses_groups.h"

namespace avatar {
namespace {

constexpr int kQuietMouth = 2;  // Draws no attention from what a button is about.
constexpr int kRoomyFace = 6;   // Its jaw stays out of a close look at the mouth.

}  // namespace

Preview previewOf(Editor& editor, Membership button, int page, const Portrait& worn) {
  const auto [family, number] = button;
  Portrait p{.skin = worn.skin,
             .eyes = 0,
             .brows = 0,
             .nose = 0,
             .mouth = 0,
             .hair = 0,
             .ears = 0,
             .shirt = 0};
  if (family == "chin") {
    p.face = number;
    p.eyes = p.brows = p.nose = 1;
    p.mouth = kQuietMouth;
    return {"face", p};
  }
  if (family == "eye") {
    p.eyes = number;
    return {"eyes", p};
  }
  if (family == "Brow") {
    p.brows = number;
    p.eyes = 1;
    return {"brows", p};
  }
  if (family == "Nose") {
    p.nose = number;
    return {"nose", p};
  }
  if (family == "Mouth") {
    p.face = kRoomyFace;
    p.mouth = number;
    p.lipColour = worn.lipColour;
    return {"mouth", p};
  }
  if (family == "Ear") {
    p.ears = number;
    return {"ear", p};
  }
  if (family == "Shirt") {
    p.shirt = number;
    // The frame of the shirt's clip is its colour, so the button shows the shirt in the colour
    // that the clip is on now.
    p.shirtColour = editor.family("Shirts")[number].frame();
    return {"shirt", p};
  }
  // Told by page, not family, and tested before the default ear below would replace the worn one.
  if (page == kEarringsPage) {
    p.ears = worn.ears;
    p.earrings = only(number);
    return {"earring", p};
  }
  p.ears = 1;
  p.hairColour = worn.hairColour;
  if (family == "Hair") {
    p.hair = number;
    return {"hair", p};
  }
  p.eyes = p.brows = p.nose = 1;
  if (family == "Glasses") {
    p.glasses = number;
    // Hair is left out except with the pushed-up pair, which is shown on the worn hair.
    p.hair = number == kPushedUpGlasses ? worn.hair : 0;
    return {"glasses", p};
  }
  p.mouth = kQuietMouth;
  // One run of numbers covers both kinds: up to kBlushCount they are blushes, and kBlushCount + 1
  // is detail 1.
  if (number <= kBlushCount)
    p.blushes = only(number);
  else
    p.detail = number - kBlushCount;
  return {"detail", p};
}

}  // namespace avatar
