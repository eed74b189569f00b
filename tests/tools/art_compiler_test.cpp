/*
 * Feeds small SVG fragments and a copy of the real art folder through the art compiler. painted()
 * takes a fragment the whole way from text to tables to pixels, so the drawing tests compare what
 * is seen and not how it is stored. The refusal tests use the same path and stop at the error, and
 * the last test checks the lists of problems that a damaged folder yields.
 */
#include <gmock/gmock.h>

#include "art_compiler/art_folder.h"
#include "art_compiler/contract.h"
#include "art_compiler/palette_reader.h"
#include "art_compiler/scanner.h"
#include "art_compiler/svg_reader.h"
#include "artwork/brush.h"
#include "sheet/likeness.h"
#include "support/scratch_folder.h"

namespace avatar {
namespace {

using testing::HasSubstr;

// Paints the layer "a" of a drawing, in the second row of a palette whose key colour is #123456.
CairoCanvas painted(const std::string& content, int time = 0) {
  TableBuilder builder;
  addPalette(builder, "name base\nfirst #123456\nsecond #ff0000", 2);
  // The fragment becomes the content of layer "a", which is also why a use of '#a' inside it
  // refers to itself.
  addDrawing(builder, "drawing", "<svg><g id='a'>" + content + "</g></svg>");
  const ArtTables tables = builder.view();
  const ArtLibrary art(tables);
  CairoCanvas canvas(100, 100);
  canvas.clear({0, 0, 100, 100}, {255, 255, 255, 255});
  // Row 2 paints #ff0000 wherever the drawing says #123456. At opacity .5 over the white canvas
  // that gives #ff8080, as the last pair of the shapes test expects.
  Brush{art, canvas}.with(Palette::Skin, 2).after(time).paint(art.drawing("drawing")["a"]);
  return canvas;
}

TEST(ArtCompiler, DifferentWaysOfWritingAShapePaintTheSame) {
  const char* square = "<path d='M10 10L50 10L50 50L10 50Z'/>";
  // The squares all cover 10 to 50 both ways. In the rotated one the corner 20,20 scales to 40,40,
  // turns to -40,40 and moves to 10,50. In the mirrored one x becomes 100 - x, so 50 to 90 lands
  // on 10 to 50. The line is centred on y 30 and 40 wide, so it reaches from 10 to 50.
  const std::pair<const char*, const char*> cases[] = {
      {square, "<path d='m10,10 40,0v40h-4e1z'/>"},
      {square,
       "<metadata/><editor:view/><rect editor:label='a' x='10' y='10' width='40' height='40'/>"},
      {square, "<polygon points='10,10 50,10 50,50 10,50'/>"},
      {square, "<rect width='20' height='20' transform='translate(50 10) rotate(90) scale(2)'/>"},
      {square,
       "<defs><rect id='r' width='40' height='40'/></defs><use href='#r' x='50' y='10' "
       "transform='matrix(-1 0 0 1 100 0)'/>"},
      {square,
       "<clipPath id='c'><rect width='40' height='40'/></clipPath><g transform='translate(10 10)' "
       "clip-path='url(#c)'><circle r='90'/></g>"},
      {square, "<line x1='10' y1='30' x2='50' y2='30' style='stroke:#000; stroke-width:40'/>"},
      {"<path d='M10 50C10 10 50 10 50 50C50 90 90 90 90 50'/>",
       "<path d='M10 50c0-40 40-40 40 0s40 40 40 0'/>"},
      {"<path d='M10 50Q30 10 50 50Q70 90 90 50'/>", "<path d='M10 50q20-40 40 0t40 0'/>"},
      {"<path d='M50 50H80C80 66.57 66.57 80 50 80Z'/>", "<path d='M50 50H80A30 30 0 0150 80Z'/>"},
      {"<circle cx='50' cy='50' r='30'/>",
       "<path d='M80 50A30 30 0 1 0 50 80A30 30 0 0 0 80 50'/>"},
      {"<rect width='50' height='50' fill='#ff8080'/>",
       "<g opacity='.5'><rect width='50' height='50' fill='#123456'/></g>"},
  };
  for (const auto& [plain, other] : cases) {
    // Without this a pair that painted nothing at all would count as equal.
    EXPECT_GT(differingPixels(painted(""), painted(plain)), 500);
    // A few pixels may differ, since curves and arcs reach the same outline by different
    // arithmetic.
    EXPECT_LE(differingPixels(painted(plain), painted(other)), 5) << other;
  }
}

TEST(ArtCompiler, AnAnimationFreezesOrComesRound) {
  // Moves a square 60 to the right in one second. At step 40 the frozen one rests at 60. The
  // repeating one is at 20, which fits 30 steps a second: 10 steps into its second round, 60 * 10
  // / 30.
  const auto sliding = [](const std::string& ending) {
    return "<g><animateTransform attributeName='transform' type='translate' additive='sum' "
           "values='0 0;60 0' dur='1s' " +
           ending + "/><rect width='20' height='20'/></g>";
  };
  EXPECT_EQ(differingPixels(painted(sliding("fill='freeze'"), 40),
                            painted("<rect x='60' width='20' height='20'/>")),
            0);
  EXPECT_EQ(differingPixels(painted(sliding("repeatCount='indefinite'"), 40),
                            painted("<rect x='20' width='20' height='20'/>")),
            0);
}

TEST(ArtCompiler, RefusesWhatItCannotDrawAndSaysWhy) {
  // Each fragment has one fault and the words its message must contain. The curve, for instance,
  // needs six numbers and has two, and after Z a number can't stand where a command is due.
  const std::pair<const char*, const char*> cases[] = {
      {"<path>", "malformed XML"},
      {"<image/>", "unsupported element <image>"},
      {"<g filter='url(#f)'/>", "unsupported attribute 'filter'"},
      {"<rect fill='red'/>", "unsupported colour 'red'"},
      {"<path d='M1 2C3 4'/>", "expected a number"},
      {"<path d='M1 2Z 3 4'/>", "unknown path command"},
      {"<path d='M9999 0'/>", "too far out"},
      {"<g transform='rotate(1 2)'/>", "malformed transform"},
      {"<use href='#b'/>", "nothing has the id 'b'"},
      {"<use href='#a'/>", "refers to itself"},
      {"<clipPath id='c'><rect/><rect/></clipPath><g clip-path='url(#c)'/>", "exactly one shape"},
      {"<g><animate attributeName='fill' values='1' dur='1s'/></g>", "cannot animate 'fill'"},
  };
  for (const auto& c : cases)
    EXPECT_THAT([&] { painted(c.first); }, testing::ThrowsMessage<ArtError>(HasSubstr(c.second)));
}

TEST(ArtCompiler, NamesTheFilesThatAreBrokenOrLackWhatTheAppAddresses) {
  const ScratchFolder copy;
  // The test damages files, so it works on a copy, subfolders included.
  std::filesystem::copy(AVATAR_ART_FOLDER, copy.path, std::filesystem::copy_options::recursive);
  // A drawing that fails to compile never reaches the tables, so it counts once as a problem and
  // again as missing.
  copy.write("body.svg", "<svg><mask id='body'/></svg>");
  // Adds a second drawing with number 07. It has the required layers cap and perch but no slot for
  // glasses, hence two complaints about one file.
  copy.write("hair/07-twin.svg", "<svg><g id='cap'/><g id='perch'/></svg>");
  const CompiledArt art = compileArt(copy.path);
  EXPECT_THAT(art.problems, testing::ElementsAre("body.svg: unsupported element <mask>"));
  const ArtTables tables = art.builder.view();
  EXPECT_THAT(missingFrom(ArtLibrary(tables)),
              testing::ElementsAre("body.svg: is missing",
                                   "hair/07-twin.svg: has the number of another drawing",
                                   "hair/07-twin.svg: lacks the slot 'glasses'"));
}

}  // namespace
}  // namespace avatar
