#include "artwork/previews.h"

#include "hair_accessories/extras_pages.h"
#include "hair_accessories/glasses_groups.h"

namespace avatar {

Preview previewOf(Editor& editor, Membership button, int page, const Portrait& worn) {
  const auto [family, number] = button;
  Portrait p{.skin = worn.skin, .eyes = 0, .brows = 0, .nose = 0, .mouth = 0, .hair = 0, .ears = 0, .shirt = 0};
  if (family == "chin") {
    p.face = number;
    p.nose = p.mouth = p.ears = 1;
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
    p.shirtColour = editor.family("Shirts")[number].frame();
    return {"shirt", p};
  }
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
  p.eyes = p.nose = 1;
  if (family == "Glasses") {
    p.glasses = number;
    p.hair = number == kPushedUpGlasses ? worn.hair : 0;
    return {number == kPushedUpGlasses ? "pushed-up-glasses" : "glasses", p};
  }
  p.mouth = 1;
  if (number <= kBlushCount) p.blushes = only(number);
  else p.detail = number - kBlushCount;
  return {"detail", p};
}

}  // namespace avatar
