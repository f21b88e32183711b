/*
 * Renders every sound effect and checks it as a one-shot: length, loudness, repeatability and the
 * faults problems() reports. Further tests look up single effects by name and check their
 * character, such as the direction of a sweep or how bright they are. The last one reduces each
 * effect to a spectral profile and compares all pairs, so a new effect is tested against every
 * existing one.
 */
#include "sfx.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "analyse.hpp"
#include "fft.hpp"
#include "wav_file.hpp"

namespace audio {
namespace {

Recording asRecording(const Mono& samples) {
  Recording recording;
  recording.channels.push_back(samples);
  return recording;
}

class SoundEffectTest : public ::testing::TestWithParam<SoundEffect> {};

TEST_P(SoundEffectTest, IsACleanOneShotOnceWritten) {
  // Measured after 16-bit quantisation, as the game will load it.
  const std::optional<Recording> written = decodeWav(encodeWav(GetParam().render()));
  ASSERT_TRUE(written);
  const Measurement m = measure(*written);
  for (const std::string& fault : problems(m, Use::OneShot)) ADD_FAILURE() << fault;
  EXPECT_LE(m.seconds, GetParam().longestSeconds);
  EXPECT_GT(m.rmsDb, -30.0) << "too quiet to hear over the music";
}

TEST_P(SoundEffectTest, IsTheSameEveryTime) {
  // Compares two separate renders sample for sample, so any state carried from one render into the
  // next would show.
  EXPECT_EQ(GetParam().render(), GetParam().render());
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundEffectTest,
                         ::testing::ValuesIn(soundEffects().begin(), soundEffects().end()),
                         [](const auto& info) { return std::string(info.param.name); });

// An unknown name records a failure but does not stop the test, so one silent sample is returned
// for the caller to measure.
Mono byName(std::string_view name) {
  for (const SoundEffect& sound : soundEffects())
    if (sound.name == name) return sound.render();
  ADD_FAILURE() << "no sound " << name;
  return Mono(1, 0.0f);
}

TEST(SoundEffectShapeTest, SweepsGoTheWayTheyMean) {
  struct Case {
    const char* name;
    bool rises;
  };
  // Ratios between 0.85 and 1.2 pass in neither direction, so a nearly steady pitch does not count
  // as a sweep.
  for (const Case& c : {Case{"jump_sfx", true}, Case{"fall_sfx", false}, Case{"laser", false}}) {
    const Measurement m = measure(asRecording(byName(c.name)));
    if (c.rises)
      EXPECT_GT(m.latePitchHz, 1.2 * m.earlyPitchHz) << c.name;
    else
      EXPECT_LT(m.latePitchHz, 0.85 * m.earlyPitchHz) << c.name;
  }
}

// 2048 samples cover about 46 ms, short enough to pick out one moment of an arpeggio, at the cost
// of coarser bins about 21.5 Hz apart.
double strongestHzFrom(const Mono& samples, double seconds) {
  const auto spectrum = magnitudeSpectrum(samples, samplesFor(seconds), 2048);
  std::size_t best = 1;
  for (std::size_t bin = 1; bin < spectrum.size(); ++bin)
    if (spectrum[bin] > spectrum[best]) best = bin;
  return binHz(best, 2048);
}

TEST(SoundEffectShapeTest, StarChimeArpeggioClimbs) {
  const Mono star = byName("star_sfx");
  EXPECT_GT(strongestHzFrom(star, 0.22), 1.5 * strongestHzFrom(star, 0.0));
}

TEST(SoundEffectShapeTest, HeavyHitIsLowAndTheCrackIsBright) {
  EXPECT_LT(measure(asRecording(byName("hit_heavy"))).earlyPitchHz, 120.0);
  EXPECT_GT(measure(asRecording(byName("crack"))).centroidHz, 3000.0);
  EXPECT_LT(measure(asRecording(byName("wood_hit"))).centroidHz, 2000.0) << "soft, not clicky";
}

// The average log spectrum, in 1/3-octave bands, as a fingerprint of timbre.
std::vector<double> bandProfile(const Mono& samples) {
  constexpr std::size_t kSize = 1024;
  std::vector<double> bands(30, 0.0);
  // Windows overlap by half. The last ones run past the end of the sound, so this relies on
  // magnitudeSpectrum accepting fewer than kSize remaining samples.
  for (std::size_t start = 0; start < samples.size(); start += kSize / 2) {
    const auto spectrum = magnitudeSpectrum(samples, start, kSize);
    for (std::size_t bin = 1; bin < spectrum.size(); ++bin) {
      // Three bands per octave counted from 40 Hz: 80 Hz falls in band 3 and 160 Hz in band 6. Bin
      // 0 is left out because the logarithm of 0 Hz is minus infinity.
      const double band = 3.0 * std::log2(binHz(bin, kSize) / 40.0);
      if (band >= 0.0 && band < 30.0)
        bands[static_cast<std::size_t>(band)] += spectrum[bin] * spectrum[bin];
    }
  }
  double total = 0.0;
  for (double& b : bands) total += b;
  // Dividing by the total removes loudness, leaving only the shape. The 1e-6 floor holds an empty
  // band at -6 instead of minus infinity. A fully silent sound would still divide by zero.
  for (double& b : bands) b = std::log10(1e-6 + b / total);
  return bands;
}

TEST(SoundEffectShapeTest, EverySoundIsDistinctFromTheOthers) {
  std::vector<std::vector<double>> profiles;
  for (const SoundEffect& sound : soundEffects()) profiles.push_back(bandProfile(sound.render()));
  for (std::size_t a = 0; a < profiles.size(); ++a)
    for (std::size_t b = a + 1; b < profiles.size(); ++b) {
      // Straight-line distance between two log profiles. A single band whose share differs a
      // hundredfold contributes 2.0 by itself, which is the limit used below.
      double distance = 0.0;
      for (std::size_t k = 0; k < profiles[a].size(); ++k)
        distance += std::pow(profiles[a][k] - profiles[b][k], 2.0);
      const double durationRatio = static_cast<double>(soundEffects()[a].render().size()) /
                                   static_cast<double>(soundEffects()[b].render().size());
      // Alike in spectrum is fine if one is far longer than the other.
      EXPECT_TRUE(std::sqrt(distance) > 2.0 || durationRatio > 2.0 || durationRatio < 0.5)
          << soundEffects()[a].name << " and " << soundEffects()[b].name << " sound alike ("
          << std::sqrt(distance) << ")";
    }
}

}  // namespace
}  // namespace audio
