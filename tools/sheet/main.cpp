// avatar-sheet: contact sheets of the artwork, read afresh from its files. See art/README.md.

#include <algorithm>
#include <iostream>
#include <optional>

#include "art_compiler/art_folder.h"
#include "art_compiler/scanner.h"
#include "artwork/lettering.h"
#include "clothes_background/picture_size.h"
#include "hosts/desktop/png_file.h"
#include "sheet/likeness.h"
#include "sheet/subject.h"

namespace avatar {
namespace {

constexpr int kSheetWidth = 1500;
constexpr int kGap = 4;
constexpr int kLabelHeight = 24;
constexpr float kLabelScale = 0.17F;
constexpr Colour kPaper{255, 255, 255, 255};
constexpr Colour kInk{40, 30, 40, 255};

// What the command line asks for. A family gives one cell for each of its members, or for those in
// only; without one, count portraits are drawn.
struct Request {
  const Trait* family = nullptr;  ///< Null for random portraits.
  std::vector<std::pair<const Trait*, std::vector<int>>> fixed;
  std::vector<int> only;
  // If set, subjects are random and the same seed repeats them; if not, they start from the
  // default Subject.
  std::optional<int> seed;
  // If unset, random subjects are shown whole and others cropped.
  std::optional<bool> whole;
  int count = 24;
  // 0 lets sheetOf() choose the width from the number of cells.
  int size = 0;
};

struct Cell {
  std::string label;
  Subject subject;
};

int wholeNumber(const std::string& text) { return static_cast<int>(parseNumber(text)); }

// Reads a list such as "1,4,7-9".
std::vector<int> listedIn(const std::string& list) {
  std::vector<int> numbers;
  for (const std::string& item : split(list, ',')) {
    const std::vector<std::string> ends = split(item, '-');
    // A single number is both ends, so 4 gives 4 alone; 7-9 gives 7, 8 and 9, and 9-7 gives
    // nothing.
    for (int n = wholeNumber(ends.at(0)); n <= wholeNumber(ends.back()); ++n) numbers.push_back(n);
  }
  return numbers;
}

Request parseRequest(const std::string& family, const std::vector<std::string>& settings) {
  Request request;
  if (family == "random")
    request.seed = 1;
  else
    request.family = &traitNamed(family);
  // Settings apply in order: a later seed= replaces the 1 set for random, and traits collect in
  // fixed as they come.
  for (const std::string& setting : settings) {
    const std::vector<std::string> sides = split(setting, '=');
    if (sides.size() != 2)
      throw std::runtime_error("expected name=value, not " + inQuotes(setting));
    if (sides[0] == "only")
      request.only = listedIn(sides[1]);
    else if (sides[0] == "seed")
      request.seed = wholeNumber(sides[1]);
    else if (sides[0] == "count")
      request.count = wholeNumber(sides[1]);
    else if (sides[0] == "size")
      request.size = wholeNumber(sides[1]);
    else if (sides[0] == "view")
      request.whole = sides[1] == "whole";
    else
      request.fixed.emplace_back(&traitNamed(sides[0]), listedIn(sides[1]));
  }
  return request;
}

void give(Subject& subject, const Trait& trait, const std::vector<int>& numbers) {
  const std::vector<int> members = trait.members(subject);
  // 0 passes without being a member, as it clears the field.
  for (const int number : numbers)
    if (number != 0 && std::find(members.begin(), members.end(), number) == members.end())
      throw std::runtime_error(std::string(trait.name) + " has no member " +
                               std::to_string(number));
  trait.set(subject, numbers);
}

std::vector<Cell> cellsFor(const Request& request, const ArtLibrary& art) {
  std::mt19937 random(request.seed.value_or(0));
  const auto nextSubject = [&] {
    Subject subject = request.seed ? randomSubject(random) : Subject();
    // Applied in command-line order: pupil= belongs after eyes=, because setting the eyes puts the
    // pupil back to 1.
    for (const auto& [trait, numbers] : request.fixed) give(subject, *trait, numbers);
    return subject;
  };
  std::vector<Cell> cells;
  if (!request.family) {
    for (int i = 0; i < request.count; ++i) {
      const Subject s = nextSubject();
      std::string label;
      for (const int part : {s.hair, s.face, s.eyes, s.brows, s.nose, s.mouth, s.shirt})
        label += std::to_string(part) + "  ";
      cells.push_back({label, s});
    }
    return cells;
  }
  const Trait& family = *request.family;
  // The listing uses a subject with the fixed traits, so with eyes= given, pupil lists the styles
  // of those eyes.
  for (const int number : request.only.empty() ? family.members(nextSubject()) : request.only) {
    const std::string_view file = art.option(family.folder, number).name();
    // A drawing named noses/flat is labelled flat. Without a slash, find() gives npos, which plus
    // 1 is 0 and keeps the whole name.
    cells.push_back(
        {file.empty() ? std::to_string(number) : std::string(file.substr(file.find('/') + 1)),
         nextSubject()});
    // The family is given last, so it overrides the same trait among the fixed ones.
    give(cells.back().subject, family, {number});
  }
  return cells;
}

Rect cropFor(const Request& request, const ArtLibrary& art) {
  if (!request.family || request.family->crop.empty() ||
      request.whole.value_or(request.seed.has_value()))
    return {0, 0, kPictureWidth, kPictureHeight};
  return art.drawing("interface/crops").box("sheet-" + std::string(request.family->crop));
}

CairoCanvas sheetOf(const std::vector<Cell>& cells, const Rect& crop, int size,
                    const ArtLibrary& art) {
  const int count = static_cast<int>(cells.size());
  // Columns for a roughly square sheet: for 35 cells with a square crop, the root of 35 rounds up
  // to 6, and the width is 1500 / 6 - 4 = 246 if kPictureWidth allows it.
  const int squarish = static_cast<int>(std::ceil(std::sqrt(count * crop.height / crop.width)));
  const int width = size > 0 ? size : std::min(kPictureWidth, kSheetWidth / squarish - kGap);
  const int height = static_cast<int>(width * crop.height / crop.width);
  // The sheet may pass kSheetWidth by up to half a cell: at width 246, (1500 + 123) / 250 gives 6
  // columns. The clamp needs at least one cell, which run() ensures.
  const int columns = std::clamp((kSheetWidth + width / 2) / (width + kGap), 1, count);
  const int rows = (count + columns - 1) / columns;
  CairoCanvas sheet(columns * (width + kGap), rows * (height + kLabelHeight));
  sheet.clear({0, 0, sheet.width(), sheet.height()}, kPaper);
  for (int i = 0; i < count; ++i) {
    // With 6 columns and width 246, cell 8 is in column 2 of row 1, so left is 500.
    const int left = i % columns * (width + kGap);
    const int top = i / columns * (height + kLabelHeight);
    const Brush corner{art, sheet, Matrix::translation(left, top)};
    // The clip keeps a cropped picture out of its neighbours, and must go before the label, which
    // lies below it.
    sheet.pushClip({left, top, left + width, top + height});
    cells[i].subject.paint(corner.within(Matrix::fitting(crop, {0, 0, 1.F * width, 1.F * height})));
    sheet.popClip();
    const Matrix underCell{kLabelScale, 0,           0,
                           kLabelScale, width / 2.F, height + kLabelHeight * 0.7F};
    write(corner.within(underCell), cells[i].label, kInk, Align::Middle);
  }
  return sheet;
}

void reportClosestPair(const std::vector<Cell>& cells, const ArtLibrary& art) {
  std::vector<CairoCanvas> pictures;
  // Full pictures are compared, not the cells, so crop and cell size do not affect the result.
  for (const Cell& cell : cells) pictures.push_back(cell.subject.picture(art));
  const ClosestPair pair = closestPair(pictures);
  std::cout << "most alike: " << cells[pair.first].label << " and " << cells[pair.second].label
            << ", " << pair.pixels << " pixels apart\n";
}

void run(const std::vector<std::string>& words) {
  if (words.size() < 2)
    throw std::runtime_error("usage: avatar-sheet TRAIT|random FILE.png [NAME=VALUE...]");
  const Request request = parseRequest(words[0], {words.begin() + 2, words.end()});
  // A broken file is only reported, so that it stops nobody who is working on another.
  const CompiledArt compiled = compileArt(AVATAR_ART_FOLDER);
  for (const std::string& problem : compiled.problems) std::cerr << "art/" << problem << '\n';
  // The tables view the builder's data, so compiled must outlive them and what is drawn from them.
  const ArtTables tables = compiled.builder.view();
  const ArtLibrary art(tables);
  const std::vector<Cell> cells = cellsFor(request, art);
  if (cells.empty()) throw std::runtime_error("there is nothing to show");
  writePng(sheetOf(cells, cropFor(request, art), request.size, art), words[1]);
  // Random subjects differ in many traits at once, so the comparison is kept for a family shown on
  // one fixed subject; a pair needs two cells.
  if (!request.seed && cells.size() > 1) reportClosestPair(cells, art);
}

}  // namespace
}  // namespace avatar

int main(int argc, char** argv) {
  try {
    avatar::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "avatar-sheet: " << error.what() << '\n';
    return 1;
  }
}
