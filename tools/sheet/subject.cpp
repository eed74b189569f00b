/*
 * Makes, changes and paints subjects by means of a table of traits. A trait's numbers come from
 * members(), which asks the subject where the count is not fixed, and set() writes the choice
 * through the trait's field pointer. randomSubject() runs the two in turn down the table and then
 * thins out the accessories.
 */
#include "sheet/subject.h"

#include <numeric>
#include <stdexcept>
#include <string>

#include "artwork/figure.h"
#include "clothes_background/picture_size.h"
#include "clothes_background/scenes.h"
#include "eyes/eye_shapes.h"
#include "hair_accessories/glasses_groups.h"

namespace avatar {
namespace {

// A trait comes after those that decide its members.
constexpr Trait kTraits[] = {
    {"skin", &Subject::skin, "", "", 14},
    {"face", &Subject::face, "faces", "face", 29},
    {"eyes", &Subject::eyes, "eyes", "eyes", kEyeShapeCount},
    {"pupil", &Subject::pupil, "", "eyes", 0},
    {"iris", &Subject::iris, "", "eyes", kIrisColours},
    {"shadow", &Subject::eyeShadow, "", "eyes", kEyeShadowColours},
    {"brows", &Subject::brows, "brows", "eyes", 28},
    {"nose", &Subject::nose, "noses", "nose", 34},
    {"mouth", &Subject::mouth, "mouths", "mouth", 48},
    {"lips", &Subject::lipColour, "", "mouth", 18},
    {"hair", &Subject::hair, "hair", "", 44},
    {"hair-colour", &Subject::hairColour, "", "", 18},
    {"ears", &Subject::ears, "ears", "ear", 12},
    {"earring", &Subject::earrings, "earrings", "ear", 14},
    {"glasses", &Subject::glasses, "glasses", "face", kGlassesCount},
    {"lens", &Subject::lens, "", "face", 0},
    {"detail", &Subject::detail, "details", "face", 12},
    {"blush", &Subject::blushes, "blushes", "face", 2},
    {"shirt", &Subject::shirt, "shirts", "shirt", 35},
    {"shirt-colour", &Subject::shirtColour, "", "shirt", 18},
    {"scene", &Subject::scene, "scenes", "", 0},
    {"moment", &Subject::moment, "", "", 0},
    {"backdrop", &Subject::backdrop, "", "", 5},
};

int memberCount(const Trait& trait, const Subject& subject) {
  // Without eyes there is no shape to ask, and the table's 0 then gives pupil no members; lens
  // works likewise.
  if (trait.name == "pupil" && subject.eyes != 0) return eyeShape(subject.eyes).styleCount();
  if (trait.name == "lens" && subject.glasses != 0) {
    const GlassesGroup& group = groupOfGlasses(subject.glasses);
    return group.pageCount() * group.shades;
  }
  // A moment is a frame of the current scene; if no scene has that number, the count stays 0.
  for (const Scene& scene : kScenes)
    if (trait.name == "moment" && scene.number == subject.scene) return scene.frameCount;
  return trait.count;
}

}  // namespace

void Subject::paint(const Brush& brush) const {
  // Moments count from 1, so the first one passes 0 to after().
  paintBackground(brush.after(moment - 1), backdrop, scene);
  paintFigure(brush, *this);
}

CairoCanvas Subject::picture(const ArtLibrary& art) const {
  CairoCanvas canvas(kPictureWidth, kPictureHeight);
  paint({art, canvas});
  return canvas;
}

std::vector<int> Trait::members(const Subject& subject) const {
  std::vector<int> numbers(memberCount(*this, subject));
  std::iota(numbers.begin(), numbers.end(), 1);
  // The table's count for scene is 0, so the list is empty here and takes the scenes' own numbers.
  if (name == "scene")
    for (const Scene& scene : kScenes) numbers.push_back(scene.number);
  return numbers;
}

void Trait::set(Subject& subject, const std::vector<int>& numbers) const {
  const bool isSet = name == "earring" || name == "blush";
  subject.*field = 0;
  // Earrings and blushes gather their numbers with |; elsewhere the last number wins. An empty
  // list leaves 0.
  for (const int number : numbers) subject.*field = isSet ? subject.*field | only(number) : number;
  // Other glasses may have fewer lenses, so the old choice could be out of range.
  if (name == "glasses") subject.lens = 1;
  if (name == "eyes") subject.pupil = 1;
}

const Trait& traitNamed(std::string_view name) {
  for (const Trait& trait : kTraits)
    if (trait.name == name) return trait;
  throw std::runtime_error("there is no trait '" + std::string(name) + "'");
}

Subject randomSubject(std::mt19937& random) {
  Subject subject;
  // A trait without members is skipped, as the remainder by a size of 0 is undefined.
  for (const Trait& trait : kTraits)
    if (const std::vector<int> members = trait.members(subject); !members.empty())
      trait.set(subject, {members[random() % members.size()]});
  const auto oneIn = [&](unsigned chances) { return random() % chances == 0; };
  // oneIn(3) holds about one time in three, so about two subjects in three get pupil 1 here and
  // the rest keep their draw.
  if (!oneIn(3)) subject.pupil = 1;
  if (!oneIn(5)) subject.eyeShadow = 0;
  if (!oneIn(4)) subject.lipColour = 1;
  if (!oneIn(3)) subject.earrings = 0;
  if (!oneIn(4)) subject.glasses = 0;
  if (!oneIn(3)) subject.detail = 0;
  // Blushes stay only where there is no detail: about 1/4 of 2/3, or one subject in six. The
  // detail must be settled first.
  if (!oneIn(4) || subject.detail != 0) subject.blushes = 0;
  return subject;
}

}  // namespace avatar
