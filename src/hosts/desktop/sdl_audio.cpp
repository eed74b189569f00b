/*
 * Plays one looping sound by letting SDL's audio thread pull blocks through `supply`, while the
 * caller swaps sounds with the device paused.
 */
#include "hosts/desktop/sdl_audio.h"

namespace avatar {

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::loop(const Sound& sound) {
  if (!triedToOpen_) open();
  // Once the pause returns, the callback no longer runs, so the two fields below can change
  // together.
  stopAll();
  sound_ = &sound;
  position_ = 0;
  if (device_ != 0) SDL_PauseAudioDevice(device_, SDL_FALSE);
}

void SdlAudio::stopAll() {
  if (device_ != 0) SDL_PauseAudioDevice(device_, SDL_TRUE);
}

void SdlAudio::open() {
  constexpr Uint16 kSamplesPerBlock = 1024;
  // Set before the attempt, so a failed open is not repeated.
  triedToOpen_ = true;
  SDL_AudioSpec format{};
  format.freq = Sound::kSampleRate;
  format.format = AUDIO_F32SYS;
  format.channels = 1;
  format.samples = kSamplesPerBlock;
  format.callback = supply;
  format.userdata = this;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
    device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
}

void SDLCALL SdlAudio::supply(void* self, Uint8* bytes, int size) {
  SdlAudio& audio = *static_cast<SdlAudio*>(self);
  // SDL counts bytes: 4096 of them make 1024 samples.
  const std::span<float> samples(reinterpret_cast<float*>(bytes), size / sizeof(float));
  audio.sound_->render(audio.position_, samples);
  audio.position_ += samples.size();
}

}  // namespace avatar
