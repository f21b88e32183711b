/*
 * Plays named sounds by handing decoded clips or music streams to the mixer, which SDL's audio
 * thread drains through the fill callback. The game's calls and that thread share the mixer, so
 * each use of it here takes a DeviceLock first. A name is tried as a WAV, then as music, and
 * failing both is remembered as missing and played as silence.
 */
#include "platform/sdl/audio/sdl_audio.hpp"

#include "platform/sdl/audio/sound_files.hpp"

namespace bf {

namespace {

// Locks the mixer against the audio thread for one scope.
class DeviceLock {
 public:
  // Device 0 means none was opened: no callback runs then, so there is nothing to lock.
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

SdlAudio::SdlAudio(std::string assetsDir, Log& log) : assets_(std::move(assetsDir)), log_(log) {
  openDevice();
}

SdlAudio::~SdlAudio() {
  // The device goes first, while mixer_ is still alive, because the callback reads it until the
  // close returns.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.warn(std::string("No sound: ") + SDL_GetError());
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts our stereo float to whatever the
  // hardware takes, so the mixer has one format everywhere.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    log_.warn(std::string("No sound: ") + SDL_GetError());
    return;
  }
  log_.info(std::string("Sound through ") + SDL_GetCurrentAudioDriver());
  // SDL opens a device paused; this starts the callback.
  SDL_PauseAudioDevice(device_, 0);
}

void SDLCALL SdlAudio::fill(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  // A stereo frame is two floats, 8 bytes, so 8192 bytes ask for 1024 frames.
  audio->mixer_.mix(reinterpret_cast<float*>(stream),
                    static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}

// Loads a WAV at its first use and keeps the result, null included, so the disk is not asked again
// for a name that has no WAV.
std::shared_ptr<const Clip> SdlAudio::sound(const std::string& name) {
  auto it = sounds_.find(name);
  if (it == sounds_.end())
    it = sounds_.emplace(name, loadWav(assets_ + "/sounds/" + name + ".wav", kRate)).first;
  return it->second;
}

// The files are opened and decoded before the lock is taken, so a slow disk does not hold up the
// audio thread. Each lock covers just the call into the mixer.
SoundHandle SdlAudio::playFile(const std::string& name, bool loop) {
  if (auto clip = sound(name)) {
    const DeviceLock lock(device_);
    return mixer_.playClip(std::move(clip), loop, kSoundGain);
  }
  if (auto music = VorbisStream::open(assets_ + "/music/" + name + ".ogg", loop, kRate)) {
    const DeviceLock lock(device_);
    return mixer_.playStream(std::move(music), kMusicGain);
  }
  missing_.insert(name);
  log_.warn("No sound or music file for " + name + " in " + assets_);
  const DeviceLock lock(device_);
  return mixer_.playSilent(loop);
}

SoundHandle SdlAudio::play(std::string_view name, bool loop) {
  const std::string key(name);
  // Without a device, or for a name that already failed, no file is looked for and no warning is
  // repeated.
  if (device_ != 0 && missing_.count(key) == 0) return playFile(key, loop);
  const DeviceLock lock(device_);
  return mixer_.playSilent(loop);
}

void SdlAudio::stop(SoundHandle handle) {
  const DeviceLock lock(device_);
  mixer_.stop(handle);
}

bool SdlAudio::exists(SoundHandle handle) const {
  const DeviceLock lock(device_);
  return mixer_.playing(handle);
}

void SdlAudio::setPaused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace bf
