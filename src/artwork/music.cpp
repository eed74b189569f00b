#include "artwork/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace avatar {
namespace {

constexpr long kSamplesPerEighth = static_cast<long>(Score::kSecondsPerEighth * Sound::kSampleRate);
constexpr double kConcertPitch = 440;
constexpr double kSemitonesPerOctave = 12;

// An overtone that dies away by a factor of e in `life` seconds.
struct Partial {
  double multiple;
  double level;
  double life;
};

struct Timbre {
  double attack;   ///< In seconds.
  double release;  ///< In seconds after the note's end.
  std::array<Partial, 3> partials;
};

// In the order of `Instrument`: soft mallets, an electric piano and a plucked bass.
constexpr std::array<Timbre, 3> kTimbres = {{
    {0.008, 0.25, {{{1, 0.17, 0.55}, {2, 0.035, 0.25}, {4, 0.02, 0.06}}}},
    {0.025, 0.18, {{{1, 0.05, 0.6}, {2, 0.018, 0.35}, {3, 0.006, 0.2}}}},
    {0.015, 0.08, {{{1, 0.15, 0.7}, {2, 0.07, 0.4}, {3, 0.025, 0.2}}}},
}};

// Sounds a partial cheaply: each value of a dying sine wave follows from the two before it.
class Oscillator {
 public:
  Oscillator(const Partial& partial, double frequency, long age) {
    const double turn = 2 * std::numbers::pi * frequency * partial.multiple / Sound::kSampleRate;
    const double decay = std::exp(-1 / (partial.life * Sound::kSampleRate));
    const auto valueAt = [&](long at) {
      return partial.level * std::pow(decay, at) * std::sin(turn * at);
    };
    feedback_ = 2 * decay * std::cos(turn);
    damping_ = decay * decay;
    before_ = valueAt(age - 1);
    value_ = valueAt(age);
  }

  double next() {
    before_ = std::exchange(value_, feedback_ * value_ - damping_ * before_);
    return before_;
  }

 private:
  double feedback_;
  double damping_;
  double before_;
  double value_;
};

// Adds the note to `samples`, the first of which is `age` samples after the note's start.
void addNote(const Note& note, long age, std::span<float> samples) {
  const Timbre& timbre = kTimbres[static_cast<std::size_t>(note.instrument)];
  const double attackSlope = 1 / (timbre.attack * Sound::kSampleRate);
  const double releaseSlope = 1 / (timbre.release * Sound::kSampleRate);
  const long end = note.length * kSamplesPerEighth + std::lround(1 / releaseSlope);
  const long first = std::max(0L, age);
  const long last = std::min(end, age + static_cast<long>(samples.size()));
  if (first >= last) return;
  const double frequency = kConcertPitch * std::exp2(note.pitch / kSemitonesPerOctave);
  const auto [low, middle, high] = timbre.partials;
  Oscillator a(low, frequency, first);
  Oscillator b(middle, frequency, first);
  Oscillator c(high, frequency, first);
  for (long at = first; at < last; ++at) {
    const double envelope = std::min(1.0, std::min(at * attackSlope, (end - at) * releaseSlope));
    samples[at - age] += static_cast<float>((a.next() + b.next() + c.next()) * envelope);
  }
}

}  // namespace

std::size_t Music::length() const { return score_.length * kSamplesPerEighth; }

void Music::render(std::size_t position, std::span<float> samples) const {
  std::fill(samples.begin(), samples.end(), 0.F);
  const long round = static_cast<long>(length());
  const long from = static_cast<long>(position % length());
  // The round before is played too, for the notes that ring on across the join.
  for (long start = -round; start < from + static_cast<long>(samples.size()); start += round)
    for (const Note& note : score_.notes)
      addNote(note, from - start - note.start * kSamplesPerEighth, samples);
}

}  // namespace avatar
