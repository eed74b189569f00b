#pragma once

#include <vector>

namespace avatar {

/// Who plays a note.
enum class Instrument { Melody, Chords, Bass };

/// A note of the tune; times are in eighth notes from the start.
struct Note {
  Instrument instrument;
  int pitch;  ///< In semitones above the A at 440 Hz.
  int start;
  int length;
};

/// The tune.
struct Score {
  static constexpr double kSecondsPerEighth = 0.3;

  std::vector<Note> notes;
  int length = 0;
};

/// Sixteen easy-going bars in C major, whose last leads back into the first.
Score theTune();

}  // namespace avatar
