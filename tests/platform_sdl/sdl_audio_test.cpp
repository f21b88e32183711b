// The audio service without a sound card, and the decoding of WAV files
// into the mixer's format.
#include "platform/sdl/audio/sdl_audio.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "platform/common/stream_log.hpp"
#include "platform/sdl/audio/sound_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

// A mono 16-bit WAV of `frames` samples at `rate`, all at `value`.
void writeWav(const std::string& path, int rate, int frames, std::int16_t value) {
  auto u32 = [](std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 255);
  };
  auto u16 = [](std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 255);
    s += static_cast<char>(v >> 8);
  };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
  std::string w = "RIFF";
  u32(w, 36 + dataBytes);
  w += "WAVEfmt ";
  u32(w, 16);
  u16(w, 1);  // PCM
  u16(w, 1);  // mono
  u32(w, static_cast<std::uint32_t>(rate));
  u32(w, static_cast<std::uint32_t>(rate) * 2);
  u16(w, 2);
  u16(w, 16);
  w += "data";
  u32(w, dataBytes);
  for (int i = 0; i < frames; ++i) u16(w, static_cast<std::uint16_t>(value));
  std::ofstream(path, std::ios::binary) << w;
}

// Runs with SDL_AUDIODRIVER set for one test.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    const char* old = SDL_getenv("SDL_AUDIODRIVER");
    if (old != nullptr) old_ = old;
    SDL_setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() { SDL_setenv("SDL_AUDIODRIVER", old_.c_str(), 1); }

 private:
  std::string old_;
};

int linesMentioning(const StreamLog& log, const std::string& word) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.find(word) != std::string::npos;
  return n;
}

TEST(SdlAudio, WithNoDeviceTheGameStillGetsHandles) {
  const AudioDriver none("no-such-driver");
  StreamLog log(stderr, true);
  log.quiet = true;
  SdlAudio audio("/nonexistent", log);
  ASSERT_FALSE(audio.hasDevice());
  const SoundHandle music = audio.play("music_1", true);
  const SoundHandle bounce = audio.play("snd_bounce", false);
  EXPECT_NE(music, kNoSound);
  EXPECT_NE(bounce, kNoSound);
  EXPECT_NE(music, bounce);
  EXPECT_TRUE(audio.exists(music));
  EXPECT_FALSE(audio.exists(bounce));
  audio.stop(music);
  EXPECT_FALSE(audio.exists(music));
}

TEST(SdlAudio, AMissingFileIsReportedOnceAndStillLoops) {
  const AudioDriver dummy("dummy");
  StreamLog log(stderr, true);
  log.quiet = true;
  test::TempDir assets;
  SdlAudio audio(assets.path(), log);
  ASSERT_TRUE(audio.hasDevice());
  const SoundHandle first = audio.play("snd_missing", true);
  audio.play("snd_missing", false);
  EXPECT_EQ(linesMentioning(log, "snd_missing"), 1);
  EXPECT_TRUE(audio.exists(first));
  audio.stop(first);
  EXPECT_FALSE(audio.exists(first));
}

// A mono recording stays one channel (the mixer plays it on both sides).
TEST(SoundFiles, WavBecomesFloatAtTheMixerRate) {
  test::TempDir dir;
  writeWav(dir.file("half.wav"), 22050, 2205, 16384);  // 0.1 s at half scale, mono
  const auto clip = loadWav(dir.file("half.wav"), 44100);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels, 1);
  EXPECT_NEAR(static_cast<double>(clip->frames()), 4410, 64);
  EXPECT_EQ(clip->samples.size(), clip->frames());
  EXPECT_NEAR(clip->samples[clip->frames() / 2], 0.5f, 0.01f);
  EXPECT_EQ(loadWav(dir.file("none.wav"), 44100), nullptr);
}

// A 440 Hz tone at half scale, 0.3 s, mono at 22050 Hz: synthesised and
// encoded with oggenc for this test.
const std::string kTone =
    std::string(BRICKFALL_TEST_SOURCE_DIR) + "/tests/platform_sdl/fixtures/tone_440hz_0.3s.ogg";

std::vector<float> readAll(SampleStream& stream, std::size_t most) {
  std::vector<float> out;
  std::vector<float> block(1024 * 2);
  while (out.size() < most * 2) {
    const std::size_t n = stream.read(block.data(), 1024);
    out.insert(out.end(), block.begin(), block.begin() + static_cast<long>(n * 2));
    if (n < 1024) break;
  }
  return out;
}

TEST(SoundFiles, MusicPlayedOnceLastsItsOwnLength) {
  auto music = VorbisStream::open(kTone, false, 44100);
  ASSERT_NE(music, nullptr);
  const auto samples = readAll(*music, 44100);
  EXPECT_EQ(samples.size() / 2, 13230u);  // 0.3 s at 44100 Hz
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.5f, 0.05f);
  EXPECT_EQ(VorbisStream::open(kTone + ".missing", false, 44100), nullptr);
}

TEST(SoundFiles, LoopedMusicGoesOnWithNoGapAtTheJoin) {
  auto music = VorbisStream::open(kTone, true, 44100);
  ASSERT_NE(music, nullptr);
  const auto samples = readAll(*music, 44100 * 2);
  ASSERT_GE(samples.size(), 2u * 44100 * 2) << "the loop ran dry";
  // Every 5 ms of the two seconds holds the tone, including across joins.
  const std::size_t window = 220;
  for (std::size_t start = 0; start + window <= samples.size() / 2; start += window) {
    float peak = 0;
    for (std::size_t i = start; i < start + window; ++i) peak = std::max(peak, samples[i * 2]);
    ASSERT_GT(peak, 0.3f) << "silent around " << start << " frames";
  }
}

}  // namespace
}  // namespace bf
