/*
 * Turns a tune written as text into a list of notes with pitch, start and length. theTune goes
 * through the bars in order, adding melody, bass and chords to one shared Score; addLine reads a
 * line column by column and pitchOf turns a name into semitones. Score::length does double duty:
 * while a bar is read it is the bar's start, and at the end it is the length of the tune.
 */
#include "artwork/score.h"

#include <string_view>

namespace avatar {
namespace {

constexpr int kEighthsPerBar = 8;

// Each eighth is a note such as "E5", a held note "--" or a rest "..", and a space.
constexpr std::size_t kColumnWidth = 3;

// The melody and bass need eight columns, as addLine reads that many whatever the line's length;
// the chord's columns are notes struck together, not eighths.
struct Bar {
  std::string_view melody;
  std::string_view bass;
  std::string_view chord;
};

constexpr Bar kBars[] = {
    {"E5 -- G5 -- C6 -- G5 E5", "C3 -- -- C3 G2 -- B2 --", "G3 C4 E4"},
    {"A5 -- -- G5 E5 -- C5 --", "A2 -- -- A2 E3 -- G2 --", "A3 C4 E4"},
    {"F5 -- A5 -- C6 -- A5 F5", "F2 -- -- F2 C3 -- A2 --", "A3 C4 F4"},
    {"G5 -- -- -- D5 -- .. ..", "G2 -- -- G2 D3 -- B2 --", "B3 D4 G4"},
    {"E5 -- G5 -- C6 -- D6 C6", "C3 -- -- C3 G2 -- C3 --", "C4 E4 G4"},
    {"B5 -- -- G5 E5 -- G5 --", "E3 -- -- E3 B2 -- E3 --", "B3 E4 G4"},
    {"A5 -- F5 -- D5 -- G5 F5", "D3 -- -- D3 G2 -- B2 --", "A3 D4 F4"},
    {"E5 -- -- -- C5 -- .. ..", "C3 -- -- C3 G2 -- E2 --", "G3 C4 E4"},
    {".. A5 A5 G5 A5 -- C6 --", "F2 -- -- F2 C3 -- F2 --", "A3 C4 F4"},
    {"B5 -- -- A5 G5 -- D5 --", "G2 -- -- G2 D3 -- G2 --", "B3 D4 G4"},
    {".. G5 G5 E5 G5 -- B5 --", "E2 -- -- E2 B2 -- G2 --", "B3 E4 G4"},
    {"A5 -- -- G5 E5 -- .. ..", "A2 -- -- A2 E3 -- C3 --", "A3 C4 E4"},
    {"F5 -- E5 D5 F5 -- A5 --", "D3 -- -- D3 A2 -- F2 --", "A3 D4 F4"},
    {"G5 -- B5 -- D6 -- B5 G5", "G2 -- -- G2 D3 -- B2 --", "B3 D4 G4"},
    {"C6 -- G5 E5 G5 -- E5 C5", "C3 -- -- C3 E3 -- C3 --", "C4 E4 G4"},
    {"D5 -- -- -- .. G4 B4 D5", "G2 -- -- G2 A2 -- B2 --", "G3 B3 D4"},
};

// The eighths on which the chord is struck, each time for two eighths.
constexpr int kChordBeats[] = {2, 5};
constexpr int kChordLength = 2;

// A letter's place in kOctave is its semitone above C, the spaces standing for the notes between.
// A4 gives 0, E5 gives 4 - 9 + 12 = 7 and C3 gives 0 - 9 - 12 = -21.
int pitchOf(std::string_view note) {
  constexpr std::string_view kOctave = "C D EF G A B";
  const int semitone =
      static_cast<int>(kOctave.find(note[0])) - static_cast<int>(kOctave.find('A'));
  return semitone + static_cast<int>(kOctave.size()) * (note[1] - '4');
}

void addLine(Score& score, Instrument instrument, std::string_view line) {
  for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
    const std::string_view note = line.substr(eighth * kColumnWidth);
    // A hold lengthens the note added last, so it must follow a note of its own line: "E5 -- G5"
    // at the start of the tune gives E5 with start 0 and length 2, then G5 with start 2.
    if (note[0] == '-')
      ++score.notes.back().length;
    else if (note[0] != '.')
      score.notes.push_back({instrument, pitchOf(note), score.length + eighth, 1});
  }
}

}  // namespace

Score theTune() {
  Score score;
  for (const Bar& bar : kBars) {
    addLine(score, Instrument::Melody, bar.melody);
    addLine(score, Instrument::Bass, bar.bass);
    // In the second bar, where score.length is 8, the chord falls on eighths 10 and 13.
    for (const int beat : kChordBeats)
      for (std::size_t column = 0; column < bar.chord.size(); column += kColumnWidth)
        score.notes.push_back({Instrument::Chords, pitchOf(bar.chord.substr(column)),
                               score.length + beat, kChordLength});
    // Raised only once the bar's three parts are in, as they count their starts from it.
    score.length += kEighthsPerBar;
  }
  return score;
}

}  // namespace avatar
