#pragma once

#include <cstddef>
#include <span>

namespace avatar {

/// One channel of sound that joins up with its own start. It may be read from any thread.
class Sound {
 public:
  static constexpr int kSampleRate = 32000;

  virtual ~Sound() = default;

  /// The number of samples in one round.
  virtual std::size_t length() const = 0;

  /// Fills `samples` with values from -1 to 1, from that position on and round again.
  virtual void render(std::size_t position, std::span<float> samples) const = 0;
};

/// The loudspeaker.
class Audio {
 public:
  virtual ~Audio() = default;

  /// Loops the sound from its start in place of any other; it must live until stopped.
  virtual void loop(const Sound& sound) = 0;

  /// Stops every sound at once.
  virtual void stopAll() = 0;
};

}  // namespace avatar
