/*
 * Puts the app together: the page adders fill one registry, the root screen is made from it, and
 * the artwork is made from the root screen. Members are built in the order the class declares
 * them, so the stage exists before the root screen is handed it.
 */
#include "app/app.h"

#include "clothes_background/background.h"
#include "clothes_background/final_view.h"
#include "clothes_background/shirts.h"
#include "eyes/brows.h"
#include "eyes/eye_pages.h"
#include "eyes/pupil_pages.h"
#include "face/face_shapes.h"
#include "face/skin_tones.h"
#include "hair_accessories/details.h"
#include "hair_accessories/earrings.h"
#include "hair_accessories/ears.h"
#include "hair_accessories/glasses.h"
#include "hair_accessories/hair.h"
#include "nose_mouth/mouths.h"
#include "nose_mouth/noses.h"
#include "shell/start_page.h"
#include "shell/tabs.h"

namespace avatar {
namespace {

PageRegistry allPages() {
  PageRegistry pages = shellPages();
  for (const auto add : {addFaceShapes, addSkinTones, addToneResync, addEyeShapes, addPupils,
                         addBrows, addNoses, addMouths, addHair, addEars, addGlasses, addDetails,
                         addEarrings, addShirts, addBackgrounds, addFinalView})
    add(pages);
  // Runs after the loop, when the adders have already had their turn at the registry.
  rewireTabs(pages);
  return pages;
}

}  // namespace

App::App(Platform& platform) : root_(allPages(), stage_, platform), artwork_(root_, builtInArt()) {
  stage_.present(root_, artwork_);
}

// A destructor's body runs before the members go, so the editor can still be reached.
App::~App() { editor().platform().audio.stopAll(); }

}  // namespace avatar
