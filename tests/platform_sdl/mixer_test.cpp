// Our mixer: voices start and end as the game expects, and however many
// play at once the output stays inside full scale.
#include "platform/sdl/audio/mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bf {
namespace {

// Samples are interleaved left and right, so each frame pushes the same value twice. cycle is the
// period in frames: the default 100 gives 441 Hz at 44100 frames a second.
std::shared_ptr<const Clip> tone(std::size_t frames, float amplitude, double cycle = 100) {
  auto clip = std::make_shared<Clip>();
  for (std::size_t i = 0; i < frames; ++i) {
    const float s = amplitude * static_cast<float>(std::sin(6.283185307 * i / cycle));
    clip->samples.push_back(s);
    clip->samples.push_back(s);
  }
  return clip;
}

std::shared_ptr<const Clip> constant(std::size_t frames, float value) {
  auto clip = std::make_shared<Clip>();
  clip->samples.assign(frames * 2, value);
  return clip;
}

// Each call moves the voices on by frames, so successive calls in a test continue the same
// playback. In the result, frame f has its left sample at out[2 * f].
std::vector<float> mix(Mixer& mixer, std::size_t frames) {
  std::vector<float> out(frames * 2);
  mixer.mix(out.data(), frames);
  return out;
}

float peak(const std::vector<float>& samples) {
  float p = 0;
  for (float s : samples) p = std::max(p, std::fabs(s));
  return p;
}

// A stream of a fixed length of ones.
class CountedStream : public SampleStream {
 public:
  explicit CountedStream(std::size_t frames) : left_(frames) {}
  // A count below the one asked for marks the end of the stream. Only n frames are written then,
  // so the rest of out keeps whatever the caller had there.
  std::size_t read(float* out, std::size_t frames) override {
    const std::size_t n = std::min(frames, left_);
    std::fill(out, out + n * 2, 0.25f);
    left_ -= n;
    return n;
  }

 private:
  std::size_t left_;
};

TEST(Mixer, TenLoudSoundsNeverPassFullScale) {
  Mixer mixer;
  // The periods run from 90 to 153 frames and all start at zero, so the first crests nearly line
  // up and the plain sum goes far past 1. Each clip's 44100 frames outlast the 40 * 1024 = 40960
  // mixed, so all ten voices sound in every block.
  for (int i = 0; i < 10; ++i) mixer.playClip(tone(44100, 1.0f, 90 + i * 7), false, 1.0f);
  for (int block = 0; block < 40; ++block)
    EXPECT_LE(peak(mix(mixer, 1024)), 1.0f) << "block " << block;
}

TEST(Mixer, AQuietSoundAloneComesOutUnchanged) {
  Mixer mixer;
  const auto clip = tone(4096, 0.5f);
  mixer.playClip(clip, false, 1.0f);
  const auto out = mix(mixer, 4096);
  // Whatever keeps loud sums inside full scale must leave a lone voice peaking at 0.5 alone, from
  // its first sample to its last.
  for (std::size_t i = 0; i < out.size(); ++i)
    ASSERT_NEAR(out[i], clip->samples[i], 1e-6) << "sample " << i;
}

TEST(Mixer, AMonoSoundPlaysOnBothSides) {
  Mixer mixer;
  auto clip = std::make_shared<Clip>();
  clip->channels = 1;
  clip->samples = {0.1f, 0.2f, 0.3f, 0.4f};
  mixer.playClip(clip, false, 1.0f);
  // Six frames are asked of a four-frame clip, so the last two must come out as silence.
  const auto out = mix(mixer, 6);
  const float want[12] = {0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.4f, 0, 0, 0, 0};
  for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(out[i], want[i], 1e-6) << "sample " << i;
}

TEST(Mixer, GainScalesAVoice) {
  Mixer mixer;
  mixer.playClip(constant(256, 0.5f), false, 0.6f);
  const auto out = mix(mixer, 256);
  EXPECT_NEAR(out[10], 0.3f, 1e-6);
}

TEST(Mixer, OneShotEndsAfterItsLengthAndLoopKeepsPlaying) {
  Mixer mixer;
  const SoundHandle once = mixer.playClip(constant(1000, 0.1f), false, 1);
  const SoundHandle looped = mixer.playClip(constant(1000, 0.1f), true, 1);
  EXPECT_TRUE(mixer.playing(once));
  mix(mixer, 600);
  EXPECT_TRUE(mixer.playing(once));
  const auto out = mix(mixer, 600);  // the one-shot ends 400 frames in
  EXPECT_FALSE(mixer.playing(once));
  EXPECT_TRUE(mixer.playing(looped));
  // Frame 399 here is frame 999 of the playback, the one-shot's last, so both voices still add up:
  // 0.1 + 0.1.
  EXPECT_NEAR(out[2 * 399], 0.2f, 1e-6);
  EXPECT_NEAR(out[2 * 400], 0.1f, 1e-6);  // the loop wrapped and goes on
  EXPECT_NEAR(out[2 * 599], 0.1f, 1e-6);
  mixer.stop(looped);
  EXPECT_FALSE(mixer.playing(looped));
  EXPECT_EQ(peak(mix(mixer, 100)), 0.0f);
}

TEST(Mixer, StreamEndsWhenItRunsDry) {
  Mixer mixer;
  const SoundHandle music = mixer.playStream(std::make_unique<CountedStream>(1500), 1);
  mix(mixer, 1024);
  EXPECT_TRUE(mixer.playing(music));
  const auto out = mix(mixer, 1024);
  EXPECT_FALSE(mixer.playing(music));
  // The first block took 1024 of the 1500 frames, leaving 476: frame 475 is the last with sound
  // and 476 must be zero.
  EXPECT_NEAR(out[2 * 475], 0.25f, 1e-6);
  EXPECT_EQ(out[2 * 476], 0.0f);
}

TEST(Mixer, SilentVoicesBehaveLikeSounds) {
  Mixer mixer;
  const SoundHandle once = mixer.playSilent(false);
  const SoundHandle looped = mixer.playSilent(true);
  const SoundHandle empty = mixer.playClip(nullptr, true, 1);  // a missing file, looped
  EXPECT_NE(once, kNoSound);
  EXPECT_NE(once, looped);
  // A silent one-shot is over before anything is mixed, yet its handle is a real one, distinct
  // from kNoSound.
  EXPECT_FALSE(mixer.playing(once));
  mix(mixer, 44100);
  EXPECT_TRUE(mixer.playing(looped));
  EXPECT_TRUE(mixer.playing(empty));
  mixer.stop(looped);
  EXPECT_FALSE(mixer.playing(looped));
  // Each silent loop has its own handle, so stopping one leaves the other playing.
  EXPECT_TRUE(mixer.playing(empty));
}

}  // namespace
}  // namespace bf
