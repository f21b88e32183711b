// The audio service without a sound card, and the decoding of WAV files
// into the mixer's format.
#include "platform/sdl/sdl_audio.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/common/stream_log.hpp"
#include "platform/sdl/sound_files.hpp"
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

TEST(SoundFiles, WavBecomesStereoFloatAtTheMixerRate) {
  test::TempDir dir;
  writeWav(dir.file("half.wav"), 22050, 2205, 16384);  // 0.1 s at half scale
  const auto clip = loadWav(dir.file("half.wav"), 44100);
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(static_cast<double>(clip->frames()), 4410, 64);
  const std::size_t middle = clip->frames() / 2;
  EXPECT_NEAR(clip->samples[middle * 2], 0.5f, 0.01f);
  EXPECT_NEAR(clip->samples[middle * 2 + 1], 0.5f, 0.01f);
  EXPECT_EQ(loadWav(dir.file("none.wav"), 44100), nullptr);
}

}  // namespace
}  // namespace bf
