/*
 * Tests the building blocks of the synthesiser: oscillators, FM, envelopes, glides, filters,
 * random numbers and pitch conversion. Signals are generated sample by sample and judged by zero
 * crossings, peak, spectrum or gain, while envelopes and glides are evaluated directly at chosen
 * times. Oscillators, FM operators and filters keep state between calls, so each test starts with
 * fresh ones and feeds them in sample order.
 */
#include "synth.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "buffer.hpp"
#include "fft.hpp"

namespace audio {
namespace {

// Takes the oscillator by value, so the caller's copy is not advanced.
Mono run(Oscillator osc, double hz, double seconds) {
  Mono out(samplesFor(seconds));
  for (float& s : out) s = osc.next(hz);
  return out;
}

// Counts steps from below zero to zero or above, one per cycle for a simple wave. A cycle cut off
// at either end can be missed, so callers allow a difference of one.
int risingZeroCrossings(const Mono& samples) {
  int count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) ++count;
  return count;
}

double strongestHz(const Mono& samples) {
  const auto spectrum = magnitudeSpectrum(samples, 0, 8192);
  std::size_t best = 1;
  for (std::size_t bin = 1; bin < spectrum.size(); ++bin)
    if (spectrum[bin] > spectrum[best]) best = bin;
  return binHz(best, 8192);
}

struct WaveCase {
  Wave wave;
  const char* name;
};

class OscillatorTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(OscillatorTest, RunsAtTheAskedFrequencyWithinFullScale) {
  // 441 Hz gives exactly 100 samples per cycle at 44100 Hz, and one second should hold 441 rising
  // crossings.
  const Mono tone = run(Oscillator(GetParam().wave, 0.1), 441.0, 1.0);
  EXPECT_NEAR(risingZeroCrossings(tone), 441, 1);
  EXPECT_LE(peakOf(tone), 1.1f);  // polyBLEP may overshoot a little, never wildly
  EXPECT_GE(peakOf(tone), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Waves, OscillatorTest,
                         ::testing::Values(WaveCase{Wave::Sine, "Sine"},
                                           WaveCase{Wave::Triangle, "Triangle"},
                                           WaveCase{Wave::Saw, "Saw"},
                                           WaveCase{Wave::Square, "Square"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OscillatorGlideTest, SineFollowsAGlideWithoutJumps) {
  Oscillator osc(Wave::Sine, 0.1);
  float previous = osc.next(200.0);
  float largest = 0.0f;
  // The frequency changes with each sample, so the phase has to accumulate from call to call.
  // Computing it as frequency times elapsed time would make the sine jump during the glide.
  for (std::size_t i = 1; i < samplesFor(0.5); ++i) {
    const float now = osc.next(glide(200.0, 800.0, secondsAt(i), 0.5));
    largest = std::max(largest, std::fabs(now - previous));
    previous = now;
  }
  // An 800 Hz sine moves at most 2 pi 800 / 44100 = 0.114 per sample.
  EXPECT_LT(largest, 0.115f);
}

TEST(BandLimitTest, SawKeepsAliasesWellBelowTheTone) {
  // 3 kHz does not divide the sample rate, so a naive saw folds harmonics
  // back between the true ones at about -30 dB.
  const Mono saw = run(Oscillator(Wave::Saw), 3000.0, 0.2);
  // 0.2 s is 8820 samples, enough to fill the 8192-sample window.
  const auto spectrum = magnitudeSpectrum(saw, 0, 8192);
  double fundamental = 0.0, worstAlias = 0.0;
  for (std::size_t bin = 1; bin < spectrum.size(); ++bin) {
    const double hz = binHz(bin, 8192);
    const double harmonic = hz / 3000.0;
    // Distance to the closest multiple of 3000 Hz, turned back into Hz. A bin at 3100 Hz is 0.033
    // of a harmonic away, or 100 Hz, and counts as a possible alias. Bins under 60 Hz are close to
    // multiple zero and are ignored.
    const bool nearHarmonic = std::fabs(harmonic - std::round(harmonic)) * 3000.0 < 60.0;
    if (std::fabs(hz - 3000.0) < 60.0)
      fundamental = std::max(fundamental, spectrum[bin]);
    else if (!nearHarmonic && hz < 12000.0)
      worstAlias = std::max(worstAlias, spectrum[bin]);
  }
  // -40 dB means the worst alias stays below a hundredth of the fundamental's amplitude.
  EXPECT_LT(gainToDb(worstAlias / fundamental), -40.0);
}

TEST(FmOperatorTest, WithoutModulationIsAPureSine) {
  // With a modulation depth of zero the ratio must make no difference, so an uneven 3.5 is as good
  // as any.
  FmOperator fm(3.5);
  Oscillator sine(Wave::Sine);
  for (int i = 0; i < 1000; ++i) EXPECT_NEAR(fm.next(500.0, 0.0), sine.next(500.0), 1e-5);
}

TEST(FmOperatorTest, ModulationSpreadsSidebandsAtTheRatio) {
  // A ratio of 2 puts the modulator at 2000 Hz for a 1000 Hz carrier. Sidebands lie 2000 Hz apart,
  // at 3000 and 5000 Hz and so on, which leaves 2500 Hz empty.
  FmOperator fm(2.0);
  Mono tone(8192);
  for (float& s : tone) s = fm.next(1000.0, 2.0);
  const auto spectrum = magnitudeSpectrum(tone, 0, 8192);
  auto at = [&](double hz) {
    // binHz(1) is the bin spacing, and adding 0.5 before the cast rounds to the nearest bin.
    return spectrum[static_cast<std::size_t>(hz / binHz(1, 8192) + 0.5)];
  };
  EXPECT_GT(at(3000.0), 0.1 * at(1000.0));   // the first upper sideband, carrier + modulator
  EXPECT_LT(at(2500.0), 0.01 * at(1000.0));  // nothing between sidebands
}

TEST(EnvelopeTest, AdsrRisesHoldsAndReleasesToExactlyZero) {
  // Attack, decay, sustain level and release. A note held for 1 s therefore reaches zero at 1.1 s.
  // The hold times at the end of the test let go during the attack (0.005), the decay (0.03) and
  // the sustain (0.5).
  const Adsr shape{0.01, 0.05, 0.5, 0.1};
  EXPECT_EQ(shape.at(0.0, 1.0), 0.0);
  EXPECT_NEAR(shape.at(0.01, 1.0), 1.0, 1e-9);
  EXPECT_NEAR(shape.at(0.9, 1.0), 0.5, 1e-3);
  EXPECT_EQ(shape.at(1.1, 1.0), 0.0);
  EXPECT_EQ(shape.at(-0.1, 1.0), 0.0);
  // No step where the release begins, even for a note let go mid-attack.
  for (double held : {0.005, 0.03, 0.5})
    EXPECT_NEAR(shape.at(held - 1e-6, held), shape.at(held + 1e-6, held), 1e-3) << held;
}

TEST(EnvelopeTest, StrikeRisesSmoothlyThenDecays) {
  EXPECT_EQ(strike(0.0, 0.002, 0.1), 0.0);
  EXPECT_NEAR(strike(0.002, 0.002, 0.1), 1.0, 1e-9);
  // The decay is timed from the end of the attack: 0.102 s is 0.002 s of rise plus one decay time
  // of 0.1 s, which leaves 1/e.
  EXPECT_NEAR(strike(0.102, 0.002, 0.1), std::exp(-1.0), 1e-9);
  EXPECT_EQ(strike(-0.01, 0.002, 0.1), 0.0);
}

TEST(EnvelopeTest, GlideIsExponentialAndHoldsAtTheEnd) {
  EXPECT_DOUBLE_EQ(glide(200.0, 800.0, 0.0, 1.0), 200.0);
  // Equal times give equal ratios: 200 × 4^0.5 = 400, where a straight line would give 500.
  EXPECT_NEAR(glide(200.0, 800.0, 0.5, 1.0), 400.0, 1e-9);  // halfway is an octave
  EXPECT_DOUBLE_EQ(glide(200.0, 800.0, 3.0, 1.0), 800.0);
}

struct FilterCase {
  const char* name;
  double toneHz;
  double cutoffHz;
  // Lets one test body drive the low, high and band outputs. The filter is passed by reference
  // because its state must carry over between samples.
  float (*apply)(Svf&, float, double);
  double lowestGain;
  double highestGain;
};

class SvfTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(SvfTest, PassesAndStopsTheRightSide) {
  const FilterCase& c = GetParam();
  Svf filter;
  Oscillator sine(Wave::Sine);
  double in = 0.0, out = 0.0;
  for (std::size_t i = 0; i < samplesFor(0.5); ++i) {
    const float x = sine.next(c.toneHz);
    const float y = c.apply(filter, x, c.cutoffHz);
    if (i > samplesFor(0.1)) {  // past the filter settling
      in += x * x;
      out += y * y;
    }
  }
  // Both sums cover the same samples, so the count cancels and the root of their ratio is the RMS
  // gain.
  const double gain = std::sqrt(out / in);
  EXPECT_GE(gain, c.lowestGain);
  EXPECT_LE(gain, c.highestGain);
}

float lowPass(Svf& f, float x, double cutoff) {
  return f.low(x, cutoff);
}
float highPass(Svf& f, float x, double cutoff) {
  return f.high(x, cutoff);
}
float bandPass(Svf& f, float x, double cutoff) {
  // The Q of 2.0 is what the centre-frequency case expects as its gain, between 1.9 and 2.1.
  return f.band(x, cutoff, 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, SvfTest,
    ::testing::Values(FilterCase{"LowPassesBass", 100.0, 2000.0, lowPass, 0.98, 1.02},
                      FilterCase{"LowStopsTreble", 8000.0, 500.0, lowPass, 0.0, 0.01},
                      FilterCase{"HighPassesTreble", 8000.0, 500.0, highPass, 0.98, 1.02},
                      FilterCase{"HighStopsBass", 100.0, 2000.0, highPass, 0.0, 0.01},
                      FilterCase{"BandPeaksAtQAtTheCentre", 1000.0, 1000.0, bandPass, 1.9, 2.1},
                      FilterCase{"BandStopsFarAway", 100.0, 4000.0, bandPass, 0.0, 0.03}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RngTest, IsRepeatableFromItsSeedAndStaysInRange) {
  Rng a(42), b(42), c(43);
  bool differs = false;
  double sum = 0.0;
  for (int i = 0; i < 10000; ++i) {
    const double x = a.uniform();
    EXPECT_EQ(x, b.uniform());
    // The |= operator always evaluates its right side, so c advances in step with a and b even
    // after a difference is found.
    differs |= x != c.uniform();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    sum += x;
  }
  EXPECT_TRUE(differs);
  // The mean of 10000 uniform values has a standard deviation of about 0.003, and the fixed seed
  // makes the outcome the same on every run.
  EXPECT_NEAR(sum / 10000.0, 0.5, 0.01);
}

TEST(PitchTest, MidiNotesAreEqualTempered) {
  EXPECT_DOUBLE_EQ(midiToHz(69), 440.0);
  EXPECT_NEAR(midiToHz(60), 261.626, 1e-3);
  // Note 81 is twelve semitones above 69, so its frequency doubles to 880 Hz. The 6 Hz tolerance
  // covers the spacing of the spectrum bins.
  EXPECT_NEAR(strongestHz(run(Oscillator(Wave::Sine), midiToHz(81), 0.2)), 880.0, 6.0);
}

}  // namespace
}  // namespace audio
