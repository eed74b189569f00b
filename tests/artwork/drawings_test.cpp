#include <gtest/gtest.h>

#include "artwork/figure.h"
#include "clothes_background/scenes.h"
#include "eyes/eye_shapes.h"
#include "sheet/likeness.h"
#include "sheet/subject.h"

namespace avatar {
namespace {

struct Floor {
  const char* trait;
  int pixels;
};

void PrintTo(const Floor& floor, std::ostream* out) { *out << floor.trait; }

int closestMembers(const Subject& base, std::string_view traitName) {
  const ArtLibrary art(builtInArt());
  const Trait& trait = traitNamed(traitName);
  std::vector<CairoCanvas> pictures;
  for (const int number : trait.members(base)) {
    Subject subject = base;
    trait.set(subject, {number});
    pictures.push_back(subject.picture(art));
  }
  return closestPair(pictures).pixels;
}

using DrawnFamily = testing::TestWithParam<Floor>;

TEST_P(DrawnFamily, HoldsNoNearCopies) {
  EXPECT_GE(closestMembers({}, GetParam().trait), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawnFamily,
                         testing::Values(Floor{"face", 1200}, Floor{"eyes", 1000},
                                         Floor{"brows", 500}, Floor{"nose", 350},
                                         Floor{"mouth", 700}, Floor{"hair", 8000},
                                         Floor{"shirt", 8000}, Floor{"glasses", 2000},
                                         Floor{"ears", 600}, Floor{"detail", 200},
                                         Floor{"blush", 200}, Floor{"earring", 100},
                                         Floor{"scene", 15000}));

// A drawing painted in a colour that is not quite the palette's would ignore its swatches.
TEST(Drawings, EveryOptionFollowsItsSwatches) {
  const ArtLibrary art(builtInArt());
  const struct {
    const char* family;
    int Portrait::*colour;
    int other;
    int pixels;
  } cases[] = {{"hair", &Portrait::hairColour, 15, 8000},
               {"shirt", &Portrait::shirtColour, 10, 8000},
               {"mouth", &Portrait::lipColour, 17, 300},
               {"eyes", &Portrait::eyeShadow, 7, 300}};
  for (const auto& c : cases)
    for (const int number : traitNamed(c.family).members({})) {
      Subject subject;
      traitNamed(c.family).set(subject, {number});
      const CairoCanvas before = subject.picture(art);
      subject.*c.colour = c.other;
      EXPECT_GE(differingPixels(before, subject.picture(art)), c.pixels) << c.family << number;
    }
}

TEST(Drawings, EveryLensOfEveryPairOfGlassesDiffers) {
  for (const int glasses : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14})
    EXPECT_GE(closestMembers({{.glasses = glasses}}, "lens"), 1000) << glasses;
}

TEST(Drawings, NoTwoFramesOfTheEyesAreAlike) {
  const ArtLibrary art(builtInArt());
  int frames = 0;
  for (int shape = 1; shape <= kEyeShapeCount; ++shape) {
    const EyeShape& eye = eyeShape(shape);
    std::vector<CairoCanvas> pictures;
    for (int style = 1; style <= std::max(1, eye.styleCount()); ++style)
      for (int iris = 1; iris <= (eye.hasIris(style) ? kIrisColours : 1); ++iris, ++frames) {
        const EyeChoice choice = eyeOnFrame(eye.frameOf(style, iris));
        paintFigure({art, pictures.emplace_back(240, 100), Matrix::translation(-200, -300)},
                    {.eyes = choice.shape,
                     .pupil = choice.style,
                     .iris = choice.iris,
                     .hair = 0,
                     .shirt = 0});
      }
    EXPECT_GE(closestPair(pictures).pixels, 100) << shape;
  }
  EXPECT_EQ(frames, 314);
}

TEST(Drawings, NothingIsCutOffByThePicturesTopOrSides) {
  const ArtLibrary art(builtInArt());
  for (int style = 1; style <= 44; ++style) {
    CairoCanvas canvas(640, 760);
    paintFigure({art, canvas},
                {.hair = style, .ears = 1 + style % 12, .glasses = 13, .shirt = 1 + style % 35});
    std::uint32_t edges = 0;
    for (int x = 0; x < 640; ++x) edges |= canvas.pixels()[x];
    for (int y = 0; y < 760; ++y)
      edges |= canvas.pixels()[y * 640] | canvas.pixels()[y * 640 + 639];
    EXPECT_EQ(edges, 0U) << style;
  }
}

TEST(Drawings, ScenesComeRoundWithoutAJump) {
  const ArtLibrary art(builtInArt());
  for (const Scene& scene : kScenes) {
    const auto at = [&](int moment) { return Subject{{}, 1, scene.number, moment}.picture(art); };
    const int last = scene.frameCount;
    EXPECT_EQ(differingPixels(at(1), at(last + 1)), 0) << scene.number;
    EXPECT_LE(differingPixels(at(last), at(1)), 2 * differingPixels(at(last - 1), at(last)) + 500)
        << scene.number;
  }
}

}  // namespace
}  // namespace avatar
