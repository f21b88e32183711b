/*
 * Exercises the sample buffer helpers that change a buffer in place: edge fades, offset removal,
 * peak scaling, and mixing with growth or wrap-round. Tests build a small mono or stereo buffer,
 * hand it to a helper, then check chosen samples or a summary such as mean or peak.
 */
#include "buffer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "synth.hpp"

namespace audio {
namespace {

Mono sine(double hz, double seconds, float level = 1.0f, float offset = 0.0f) {
  Mono out(samplesFor(seconds));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = offset + level * static_cast<float>(std::sin(2.0 * kPi * hz * secondsAt(i)));
  return out;
}

// Sums in double to keep rounding small over a second of samples. An empty buffer would give 0/0,
// a NaN.
double mean(const Mono& samples) {
  double sum = 0.0;
  for (float s : samples) sum += s;
  return sum / static_cast<double>(samples.size());
}

TEST(BufferTest, FadesBringBothEdgesToZeroAndLeaveTheMiddle) {
  Mono tone(1000, 0.8f);
  fadeEdges(tone, 0.001, 0.002);
  EXPECT_EQ(tone.front(), 0.0f);
  EXPECT_NEAR(tone.back(), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(tone[500], 0.8f);
  for (std::size_t i = 1; i < samplesFor(0.001); ++i) EXPECT_GE(tone[i], tone[i - 1]);
}

TEST(BufferTest, RemoveDcTakesOutAnOffsetButKeepsTheTone) {
  Mono tone = sine(440.0, 1.0, 0.5f, 0.2f);
  removeDc(tone);
  EXPECT_NEAR(mean(tone), 0.0, 0.002);
  // 440 Hz completes 220 whole cycles in half a second, so that point is a zero crossing. 25
  // samples later is about a quarter cycle, near the crest, where a lost tone would show.
  EXPECT_NEAR(tone[samplesFor(0.5) + 25],
              0.5f * std::sin(2.0 * kPi * 440.0 * secondsAt(samplesFor(0.5) + 25)), 0.02);
}

TEST(BufferTest, NormaliseSetsThePeakInDecibels) {
  Mono tone = sine(100.0, 0.1, 0.3f);
  normalisePeak(tone, -6.0);
  EXPECT_NEAR(gainToDb(peakOf(tone)), -6.0, 1e-4);
  Stereo both(10);
  both.right[3] = -0.25f;
  normalisePeak(both, -1.0);
  EXPECT_NEAR(gainToDb(std::fabs(both.right[3])), -1.0, 1e-4);
}

TEST(BufferTest, MixIntoGrowsTheTarget) {
  Mono target(4, 1.0f);
  mixInto(target, Mono(4, 1.0f), 2, 0.5f);
  EXPECT_EQ(target, (Mono{1.0f, 1.0f, 1.5f, 1.5f, 0.5f, 0.5f}));
}

TEST(BufferTest, MixIntoLoopBringsTheTailRoundToTheStart) {
  Stereo loop(10);
  // Four samples from frame 8 of 10 land on frames 8, 9, 0 and 1, so frame 2 stays silent.
  mixIntoLoop(loop, Mono(4, 1.0f), 8, 1.0f, 0.0f);
  // Centre pan is equal power: each side at unity.
  EXPECT_FLOAT_EQ(loop.left[8], 1.0f);
  EXPECT_FLOAT_EQ(loop.left[9], 1.0f);
  EXPECT_FLOAT_EQ(loop.left[0], 1.0f);
  EXPECT_FLOAT_EQ(loop.right[1], 1.0f);
  EXPECT_FLOAT_EQ(loop.left[2], 0.0f);
  EXPECT_EQ(loop.frames(), 10u);
}

TEST(BufferTest, PanningKeepsThePowerConstant) {
  for (float pan : {-1.0f, -0.4f, 0.0f, 0.7f, 1.0f}) {
    Stereo loop(1);
    mixIntoLoop(loop, Mono{1.0f}, 0, 1.0f, pan);
    // Centre gives 1 + 1 = 2, so a hard pan must put a gain of √2 on one side.
    EXPECT_NEAR(loop.left[0] * loop.left[0] + loop.right[0] * loop.right[0], 2.0, 1e-5) << pan;
  }
  Stereo hardLeft(1);
  mixIntoLoop(hardLeft, Mono{1.0f}, 0, 1.0f, -1.0f);
  EXPECT_NEAR(hardLeft.right[0], 0.0f, 1e-6f);
}

}  // namespace
}  // namespace audio
