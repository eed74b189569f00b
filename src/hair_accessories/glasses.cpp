/*
 * Wires the glasses buttons and the lens pages they lead to. A click on glasses toggles them and
 * opens the first page of their group; a colour button opens that colour's page with its first
 * shade; a shade button changes only the lens. A lens choice is applied to the whole group,
 * whichever glasses are worn.
 */
#include "hair_accessories/glasses.h"

#include "hair_accessories/extras_pages.h"
#include "hair_accessories/glasses_groups.h"
#include "shell/arrows.h"
#include "shell/editor.h"

namespace avatar {
namespace {

void showLens(Editor& editor, const GlassesGroup& group, int colour, int shade) {
  // Groups are compared by address, so the group passed in must be an element of kGlassesGroups
  // and not a copy.
  for (int glasses = 1; glasses <= kGlassesCount; ++glasses)
    if (&groupOfGlasses(glasses) == &group)
      editor.family("Specs")[glasses].showFrame(group.frameOf(colour, shade));
}

void wireGlasses(Page& page) {
  for (int glasses = 1; glasses <= kGlassesCount; ++glasses)
    page.wire(member("Glasses", glasses), named("Glasses", glasses, "a"), [=](Editor& editor) {
      editor.family("Specs").toggleAlone(glasses);
      // Frame 1 is the first shade of the first colour, which fits the lens page opened below.
      if (glasses != kPushedUpGlasses) editor.family("Specs")[glasses].showFrame(1);
      editor.highlight("Glasses", glasses);
      editor.showFrame(groupOfGlasses(glasses).firstPage);
    });
}

void wireLensColours(Page& page, const GlassesGroup& group) {
  for (int colour = 1; colour <= group.colours; ++colour) {
    const std::string handler = named("Lens", colour, group.colourLetters.substr(colour - 1, 1));
    // The handler may hold a reference because the groups have static storage and outlive this
    // call.
    page.wire(member("Lens", colour), handler, [=, &group](Editor& editor) {
      editor.showFrame(group.pageOf(colour));
      showLens(editor, group, colour, 1);
      editor.mark("Lens", colour);
    });
  }
}

void wireLensShades(Page& page, const GlassesGroup& group, int colour) {
  for (int shade = 1; shade <= group.shades; ++shade) {
    const std::string handler = named("LensC", shade, group.shadeLetters.substr(colour - 1, 1));
    page.wire(member("shades", shade), handler, [=, &group](Editor& editor) {
      showLens(editor, group, colour, shade);
      editor.mark("shades", shade);
    });
  }
}

}  // namespace

void addGlasses(PageRegistry& pages) {
  Page& glassesPage = pages.at(kGlassesPage);
  wireArrow(glassesPage, kForwardB, "ArrowF11", kDetailsPage);
  wireGlasses(glassesPage);

  for (const GlassesGroup& group : kGlassesGroups) {
    Page& firstPage = pages.at(group.firstPage);
    wireLensColours(firstPage, group);
    // A group without colours still has one page, wired as colour 1, so its shades are frames 1
    // and up. In the group at 253, colour 3 has page 255, and its shade 2 is frame 2 * 2 + 2 = 6.
    for (int colour = 1; colour <= group.pageCount(); ++colour) {
      Page& page = pages.at(group.pageOf(colour));
      wireLensShades(page, group, colour);
      page.inherit(glassesPage, {"Glasses", kForwardB});
      page.inherit(firstPage, {"Lens"});
    }
  }
}

}  // namespace avatar
