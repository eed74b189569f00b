#pragma once

#include <SDL.h>

#include "platform/audio.h"

namespace avatar {

/// The default audio device, opened when the first sound starts. Without one it is silent.
class SdlAudio final : public Audio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  void loop(const Sound& sound) override;
  void stopAll() override;

 private:
  void open();
  static void SDLCALL supply(void* self, Uint8* bytes, int size);

  SDL_AudioDeviceID device_ = 0;
  bool triedToOpen_ = false;
  // The device's thread uses these only while the device is not paused.
  const Sound* sound_ = nullptr;
  std::size_t position_ = 0;
};

}  // namespace avatar
