#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/services.hpp"
#include "platform/sdl/audio/mixer.hpp"

namespace bf {

// Sounds from <assets>/sounds/NAME.wav and music from <assets>/music/NAME.ogg
// through our own mixer on an SDL audio device. With no device at all the
// game still runs: every call is silent, handles still come back, and a
// looped sound exists until it is stopped.
class SdlAudio : public Audio {
 public:
  static constexpr int kRate = 44100;
  static constexpr float kSoundGain = 1.0f;
  static constexpr float kMusicGain = 0.6f;

  SdlAudio(std::string assetsDir, Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  SoundHandle play(std::string_view name, bool loop) override;
  void stop(SoundHandle handle) override;
  bool exists(SoundHandle handle) const override;

  // Silences the device while the app is in the background.
  void setPaused(bool paused);
  bool hasDevice() const { return device_ != 0; }

 private:
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);
  void openDevice();
  std::shared_ptr<const Clip> sound(const std::string& name);
  SoundHandle playFile(const std::string& name, bool loop);

  std::string assets_;
  Log& log_;
  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  std::map<std::string, std::shared_ptr<const Clip>> sounds_;  // null: no such WAV
  std::set<std::string> missing_;
};

}  // namespace bf
