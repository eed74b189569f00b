#include "eyes/pupil_pages.h"

#include "eyes/eye_shapes.h"
#include "shell/editor.h"
#include "shell/sections.h"

namespace avatar {
namespace {

constexpr Section kEye = sectionOf("Eye");

// Counts from 0: "a" to "z", then "aa", "bb" and so on.
std::string letters(int place) {
  constexpr int kAlphabet = 26;
  return std::string(1 + place / kAlphabet, static_cast<char>('a' + place % kAlphabet));
}

// Handlers are lettered by their shape's or their page's place, but for these few.
std::string pupilLetters(int shape, int style, int place) {
  return shape == 3 && style == 5 ? "b" : letters(place);
}
std::string irisLetters(int page, int place) {
  return page == 43 ? "n" : page == 46 ? "l" : page == 47 ? "m" : letters(place);
}

// An eye-shape page offers its first shape's swatches whatever eye is worn, so a swatch may
// change the shape, and the shadow has to follow.
void fitShadow(Editor& editor, int shape) { editor.family("Eyes_Shadow").showFrame(shape); }

void wireStyles(Page& page, int shape, int place) {
  const EyeShape& eye = eyeShape(shape);
  for (int style = 1; style <= eye.styleCount(); ++style)
    page.wire(member("Pupil", style), named("Pupil", style, pupilLetters(shape, style, place)),
              [=](Editor& editor) {
                editor.showFrame(eye.pageOf(style));
                editor.clip("Eyes").showFrame(eye.frameOf(style));
                editor.mark("Pupil", style);
                fitShadow(editor, shape);
              });
}

void wireIrises(Page& page, int shape, int style, const std::string& group) {
  for (int iris = 1; iris <= kIrisColours; ++iris)
    page.wire(member("Pupile_Color", iris), named("Eyeris", iris, group), [=](Editor& editor) {
      editor.clip("Eyes").showFrame(eyeShape(shape).frameOf(style, iris));
      editor.mark("Pupile_Color", iris);
      fitShadow(editor, shape);
    });
}

}  // namespace

void addPupils(PageRegistry& pages) {
  int shapesWithPupils = 0;
  int irisGroups = 0;
  for (int shape = 1; shape <= kEyeShapeCount; ++shape) {
    const EyeShape& eye = eyeShape(shape);
    Page& firstPage = pages.at(eye.firstPage);
    if (eye.styleCount() > 0) wireStyles(firstPage, shape, shapesWithPupils++);
    for (int style = 1; style <= eye.pageCount(); ++style) {
      const int frame = eye.pageOf(style);
      Page& page = pages.at(frame);
      if (eye.hasIris(style)) wireIrises(page, shape, style, irisLetters(frame, irisGroups++));
      page.inherit(pages.at(kEye.pageOfButton(shape)), {"eye", "Tone", kForward, kBack});
      page.inherit(firstPage, {"Pupil"});
    }
  }
}

}  // namespace avatar
