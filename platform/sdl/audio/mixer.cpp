/*
 * Sums the playing voices into one block of interleaved stereo floats and keeps the sum within
 * full scale. The play calls turn a clip, a stream or nothing into a voice with its own handle,
 * and mix walks the voices, drops those that have ended and then runs the limiter over the sum.
 * The limiter's gain carries over from block to block, so blocks have to be mixed in playing
 * order.
 */
#include "platform/sdl/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace bf {

namespace {

// The limiter pulls the level down at once when the sum would pass this,
// and lets it back up over about a fifth of a second.
constexpr float kCeiling = 0.9f;
constexpr float kRelease = 1.0f / 8000;
// Above the knee the soft clip bends the rest smoothly towards 1.
constexpr float kKnee = 0.8f;

float softClip(float x) {
  const float a = std::fabs(x);
  if (a <= kKnee) return x;
  const float room = 1 - kKnee;
  const float bent = kKnee + room * std::tanh((a - kKnee) / room);
  return std::copysign(bent, x);
}

}  // namespace

SoundHandle Mixer::add(Voice voice) {
  voice.handle = next_++;
  if (next_ <= 0) next_ = 1;
  const SoundHandle h = voice.handle;
  voices_.push_back(std::move(voice));
  return h;
}

SoundHandle Mixer::playClip(std::shared_ptr<const Clip> clip, bool loop, float gain) {
  // An empty clip must not become a voice: looped, it would add no frames in mixVoice and never
  // end, so that loop would spin forever.
  if (!clip || clip->frames() == 0) return playSilent(loop);
  Voice v;
  v.clip = std::move(clip);
  v.loop = loop;
  v.gain = gain;
  return add(std::move(v));
}

SoundHandle Mixer::playStream(std::unique_ptr<SampleStream> stream, float gain) {
  if (!stream) return playSilent(false);
  Voice v;
  v.stream = std::move(stream);
  v.gain = gain;
  return add(std::move(v));
}

SoundHandle Mixer::playSilent(bool loop) {
  if (!loop) return next_++;  // a handle that is already over
  Voice v;
  v.loop = true;
  return add(std::move(v));
}

void Mixer::stop(SoundHandle handle) {
  std::erase_if(voices_, [&](const Voice& v) { return v.handle == handle; });
}

bool Mixer::playing(SoundHandle handle) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.handle == handle && !v.ended; });
}

void Mixer::mixVoice(Voice& voice, float* out, std::size_t frames) {
  if (voice.stream) {
    scratch_.resize(frames * 2);
    const std::size_t got = voice.stream->read(scratch_.data(), frames);
    for (std::size_t i = 0; i < got * 2; ++i) out[i] += scratch_[i] * voice.gain;
    // A short read is the stream's sign that it is over; mix then erases the voice, which also
    // frees the stream.
    voice.ended = got < frames;
    return;
  }
  if (!voice.clip) return;  // silent
  const Clip& clip = *voice.clip;
  std::size_t done = 0;
  while (done < frames && !voice.ended) {
    // Stops at the block's end or the clip's, whichever is nearer. A looped clip of 100 frames at
    // position 90, asked for 64, gives 10 frames, wraps to 0 and gives 54 more.
    const std::size_t n = std::min(frames - done, clip.frames() - voice.position);
    float* to = &out[done * 2];
    if (kMonoClips && clip.channels == 1) {
      const float* src = &clip.samples[voice.position];
      for (std::size_t i = 0; i < n; ++i) {
        to[i * 2] += src[i] * voice.gain;
        to[i * 2 + 1] += src[i] * voice.gain;
      }
    } else {
      const float* src = &clip.samples[voice.position * 2];
      for (std::size_t i = 0; i < n * 2; ++i) to[i] += src[i] * voice.gain;
    }
    done += n;
    voice.position += n;
    if (voice.position >= clip.frames()) {
      voice.position = 0;
      voice.ended = !voice.loop;
    }
  }
}

void Mixer::limit(float* out, std::size_t frames) {
  for (std::size_t f = 0; f < frames; ++f) {
    float& l = out[f * 2];
    float& r = out[f * 2 + 1];
    const float peak = std::max(std::fabs(l), std::fabs(r));
    // Both sides share one gain, so the stereo balance holds. A peak of 1.8 at gain 1 brings the
    // gain to 0.5 from this very frame.
    if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
    l = softClip(l * limiterGain_);
    r = softClip(r * limiterGain_);
    limiterGain_ = std::min(1.0f, limiterGain_ + kRelease);
  }
}

void Mixer::mix(float* out, std::size_t frames) {
  std::fill(out, out + frames * 2, 0.0f);
  for (Voice& v : voices_) mixVoice(v, out, frames);
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
  limit(out, frames);
}

}  // namespace bf
