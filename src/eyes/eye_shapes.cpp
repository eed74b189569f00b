/*
 * Maps between an eye's shape, style and iris and the frames and pages that show them. The table
 * says where each shape starts; `frameOf` counts on from there, and `eyeOnFrame` and `eyeOnPage`
 * go back by finding the last shape that starts no later.
 */
#include "eyes/eye_shapes.h"

#include <array>

namespace avatar {
namespace {

// Both number columns must rise from row to row, because the lookups rely on their order.
constexpr std::array<EyeShape, kEyeShapeCount> kEyeShapes = {{
    {1, 20, "ccc--"},         // 1
    {20, 25, "cc--"},         // 2
    {40, 29, "ccc--"},        // 3
    {60, 34, "c--"},          // 4
    {70, 37, "-"},            // 5
    {80, 38, "--", true},     // 6
    {90, 39, "cc--"},         // 7
    {110, 43, "c--"},         // 8
    {120, 46, "cc--"},        // 9
    {140, 50, "cc--"},        // 10
    {160, 54, "cc--"},        // 11
    {180, 58, "cc--"},        // 12
    {200, 62, "c--"},         // 13
    {210, 65, "c--c"},        // 14
    {240, 69, "ccc--"},       // 15
    {260, 74, "----", true},  // 16
    {280, 75, "--", true},    // 17
    {300, 76, "c---"},        // 18
    {320, 80, "c---"},        // 19
    {340, 84, "c---"},        // 20
    {360, 88, "cc--"},        // 21
    {380, 92, "cc---"},       // 22
    {400, 97, "c--"},         // 23
    {420, 100, ""},           // 24
    {440, 101, "c-"},         // 25
    {460, 103, ""},           // 26
    {480, 104, "--"},         // 27
    {500, 106, "--"},         // 28
    {520, 108, "c-"},         // 29
    {540, 110, "c-"},         // 30
    {560, 112, "c-"},         // 31
    {580, 114, "c-"},         // 32
    {600, 116, "c-"},         // 33
    {620, 118, "--"},         // 34
    {640, 120, "c-"},         // 35
    {660, 122, "c-"},         // 36
    {680, 124, "c-"},         // 37
    {700, 126, "c--"},        // 38
    {720, 129, "c-"},         // 39
    {740, 131, "--"},         // 40
    {760, 133, "--"},         // 41
    {780, 135, "c-"},         // 42
    {800, 137, ""},           // 43
    {820, 138, ""},           // 44
    {840, 139, "c-"},         // 45
}};

// Walks back from the last shape, so `value` must not lie below shape 1's start, where the walk
// would leave the table.
int lastShapeUpTo(int EyeShape::*start, int value) {
  int shape = kEyeShapeCount;
  while (eyeShape(shape).*start > value) --shape;
  return shape;
}

}  // namespace

int EyeShape::frameOf(int style, int iris) const {
  int frame = firstFrame;
  // Earlier styles take five frames with iris colours and one without: shape 1, style 2, iris 3 is
  // 1 + 5 + 3 - 1 = 8.
  for (int earlier = 1; earlier < style; ++earlier) frame += hasIris(earlier) ? kIrisColours : 1;
  return frame + iris - 1;
}

const EyeShape& eyeShape(int shape) { return kEyeShapes[shape - 1]; }

EyeChoice eyeOnFrame(int frame) {
  const int shape = lastShapeUpTo(&EyeShape::firstFrame, frame);
  const EyeShape& eye = eyeShape(shape);
  // Frame 8 reaches style 2 at frame 6 but not style 3 at 11, giving style 2, iris 3. A shape
  // without pupils stays at style 1.
  int style = 1;
  while (style < eye.styleCount() && eye.frameOf(style + 1) <= frame) ++style;
  return {shape, style, frame - eye.frameOf(style) + 1};
}

EyeChoice eyeOnPage(int page) {
  const int shape = lastShapeUpTo(&EyeShape::firstPage, page);
  return {shape, page - eyeShape(shape).firstPage + 1, 1};
}

}  // namespace avatar
