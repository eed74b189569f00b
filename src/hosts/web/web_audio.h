#pragma once

#include <vector>

#include "hosts/web/browser.h"
#include "platform/audio.h"

namespace avatar {

/// Web Audio, which is handed a whole round of the sound and loops it by itself.
class WebAudio final : public Audio {
 public:
  void loop(const Sound& sound) override {
    stopAll();
    if (loaded_ != &sound) {
      std::vector<float> samples(sound.length());
      sound.render(0, samples);
      audio_load(samples.data(), static_cast<int>(samples.size()), Sound::kSampleRate);
      loaded_ = &sound;
    }
    audio_loop();
  }

  void stopAll() override { audio_stop(); }

 private:
  const Sound* loaded_ = nullptr;
};

}  // namespace avatar
