#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/services.hpp"

namespace bf {

// A decoded sound at the mixer's rate: interleaved stereo samples, or one
// channel played on both sides (half the memory for the mono recordings;
// not in the browser, whose page has no room for the code).
#ifdef __EMSCRIPTEN__
constexpr bool kMonoClips = false;
#else
constexpr bool kMonoClips = true;
#endif
struct Clip {
  std::vector<float> samples;
  int channels = 2;
  std::size_t frames() const {
    return samples.size() / static_cast<std::size_t>(kMonoClips ? channels : 2);
  }
};

// Samples produced as they are played (music decoded on the fly). A looping
// stream loops by itself; a short read means it has ended.
class SampleStream {
 public:
  virtual ~SampleStream() = default;
  // Fills up to `frames` stereo frames; returns how many it wrote.
  virtual std::size_t read(float* out, std::size_t frames) = 0;
};

// Our small mixer: sums the playing voices, then a limiter and a soft clip
// keep the sum inside full scale however many sounds play at once.
// Not thread-safe: the audio backend locks around every call.
class Mixer {
 public:
  SoundHandle playClip(std::shared_ptr<const Clip> clip, bool loop, float gain);
  SoundHandle playStream(std::unique_ptr<SampleStream> stream, float gain);
  // A voice with nothing to hear (no audio device, a missing file): a looped
  // one lasts until stopped, a one-shot is over at once.
  SoundHandle playSilent(bool loop);

  void stop(SoundHandle handle);
  bool playing(SoundHandle handle) const;
  std::size_t voices() const { return voices_.size(); }

  // Writes `frames` interleaved stereo frames.
  void mix(float* out, std::size_t frames);

 private:
  struct Voice {
    SoundHandle handle = kNoSound;
    std::shared_ptr<const Clip> clip;
    std::unique_ptr<SampleStream> stream;
    std::size_t position = 0;  // in frames, for clips
    bool loop = false;
    float gain = 1;
    bool ended = false;
  };

  SoundHandle add(Voice voice);
  void mixVoice(Voice& voice, float* out, std::size_t frames);
  void limit(float* out, std::size_t frames);

  std::vector<Voice> voices_;
  std::vector<float> scratch_;
  float limiterGain_ = 1;
  SoundHandle next_ = 1;
};

}  // namespace bf
