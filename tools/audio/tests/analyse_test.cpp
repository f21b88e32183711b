/*
 * Tests the audio checker on recordings whose faults are known. Small builders make a good
 * one-shot and a good loop, and each fault case brings in one fault and expects one matching
 * complaint from the measured result. Further tests compare measured numbers with values worked
 * out by hand, and the last runs the check over a temporary directory of good, faulty and
 * unreadable files.
 */
#include "analyse.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "sfx.hpp"
#include "synth.hpp"
#include "wav_file.hpp"

namespace audio {
namespace {

// The samples become the only channel, and the sample rate keeps its default.
Recording monoRecording(Mono samples) {
  Recording recording;
  recording.channels.push_back(std::move(samples));
  return recording;
}

// Starts at phase 0, so the first sample is exactly 0 and needs no fade in to begin quietly.
Mono sine(double hz, double seconds, float level) {
  Mono out(samplesFor(seconds));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = level * static_cast<float>(std::sin(2.0 * kPi * hz * secondsAt(i)));
  return out;
}

// A short tone that fades in and out: what a good one-shot looks like.
Mono cleanBlip() {
  Mono blip = sine(1000.0, 0.1, 0.5f);
  fadeEdges(blip, 0.002, 0.01);
  return blip;
}

// 60.48 s of 100 Hz sine: a whole number of periods, so it loops seamlessly.
Mono cleanLoop() {
  return sine(100.0, 60.48, 0.3f);
}

bool mentions(const std::vector<std::string>& found, const std::string& word) {
  return std::any_of(found.begin(), found.end(),
                     [&](const std::string& text) { return text.find(word) != std::string::npos; });
}

// One recording to judge, built only when its test runs; make is a plain function pointer, so the
// lambdas below cannot capture.
struct FaultCase {
  // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
  const char* name;
  Use use;
  Mono (*make)();
  const char* expected;  // a word of the complaint, or "" for none
};

class ProblemsTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ProblemsTest, FindsExactlyTheFault) {
  const FaultCase& c = GetParam();
  const std::vector<std::string> found = problems(measure(monoRecording(c.make())), c.use);
  if (std::string(c.expected).empty()) {
    // The message is built only on failure, when found has an entry, so front() is valid here; the
    // branch below can fail with an empty list and has to check.
    EXPECT_TRUE(found.empty()) << found.front();
  } else {
    EXPECT_TRUE(mentions(found, c.expected)) << (found.empty() ? "nothing found" : found.front());
    // One complaint exactly: a fault that also sets off a second check fails the test, so each
    // case must leave the rest of its recording good.
    EXPECT_EQ(found.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProblemsTest,
    ::testing::Values(FaultCase{"CleanOneShot", Use::OneShot, cleanBlip, ""},
                      FaultCase{"Clipped", Use::OneShot,
                                [] {
                                  Mono m = cleanBlip();
                                  // A peak of -0.5 dB is about 0.94, so the checker has to
                                  // complain before samples reach full scale.
                                  normalisePeak(m, -0.5);
                                  return m;
                                },
                                "clips"},
                      FaultCase{"Offset", Use::OneShot,
                                [] {
                                  Mono m = cleanBlip();
                                  // The first and last 100 samples keep their faded values, so the
                                  // offset does not reach the very edges, which have complaints of
                                  // their own.
                                  for (std::size_t i = 100; i + 100 < m.size(); ++i) m[i] += 0.01f;
                                  return m;
                                },
                                "DC"},
                      FaultCase{"AbruptStart", Use::OneShot,
                                [] {
                                  Mono m = sine(1000.0, 0.1, 0.5f);
                                  fadeEdges(m, 0.0, 0.01);
                                  // The sine itself begins at 0, so the jump has to be put in
                                  // front of it; the end is still faded.
                                  m.insert(m.begin(), 0.2f);
                                  return m;
                                },
                                "starts"},
                      FaultCase{"CutOff", Use::OneShot,
                                [] {
                                  Mono m = cleanBlip();
                                  m.push_back(0.1f);
                                  return m;
                                },
                                "ends"},
                      FaultCase{"SeamlessLoop", Use::Loop, cleanLoop, ""},
                      FaultCase{"LoopWithAStep", Use::Loop,
                                [] {
                                  Mono m = cleanLoop();
                                  // At 44100 Hz a period is 441 samples, so this leaves 341 of the
                                  // last one: the loop ends near -0.3 and jumps back to 0.
                                  m.resize(m.size() - 100);  // ends part-way up a period
                                  return m;
                                },
                                "clicks"},
                      FaultCase{"LoopEndingInSilence", Use::Loop,
                                [] {
                                  Mono m = cleanLoop();
                                  // The fade brings the end down to meet the first sample at 0, so
                                  // the fault is the quiet gap and not a step at the seam.
                                  fadeEdges(m, 0.0, 0.5);
                                  return m;
                                },
                                "silent"},
                      FaultCase{"ShortLoop", Use::Loop, [] { return sine(100.0, 30.0, 0.3f); },
                                "soon"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeasureTest, ReportsLevelsInDecibelsAndOffsetInPercent) {
  Mono tone = sine(441.0, 1.0, 0.5f);
  for (float& s : tone) s += 0.01f;
  const Measurement m = measure(monoRecording(tone));
  EXPECT_NEAR(m.seconds, 1.0, 1e-9);
  // The offset lifts the sine's positive crest from 0.5 to 0.51.
  EXPECT_NEAR(m.peakDb, gainToDb(0.51), 0.01);
  // A sine of level 0.5 has a mean square of 0.5 * 0.5 / 2 = 0.125, and the offset adds 0.01 *
  // 0.01 = 0.0001.
  EXPECT_NEAR(m.rmsDb, gainToDb(std::sqrt(0.125 + 0.0001)), 0.05);
  EXPECT_NEAR(m.dcPercent, 1.0, 0.01);
  // The sine is 0 at the first sample, which leaves the offset alone.
  EXPECT_NEAR(m.firstDb, gainToDb(0.01), 0.01);
}

TEST(MeasureTest, FollowsTheStrongestPitchThroughASweep) {
  Oscillator osc(Wave::Sine);
  Mono sweep(samplesFor(1.0));
  for (std::size_t i = 0; i < sweep.size(); ++i)
    sweep[i] = 0.5f * osc.next(glide(200.0, 3200.0, secondsAt(i), 1.0));
  const Measurement m = measure(monoRecording(sweep));
  EXPECT_NEAR(m.earlyPitchHz, 400.0, 20.0);  // a quarter of the way: two octaves in four
  // Three quarters of the way, the glide is at 200 * 16^0.75 = 1600 Hz.
  EXPECT_NEAR(m.latePitchHz, 1600.0, 60.0);
}

TEST(MeasureTest, TakesTheWorstChannel) {
  Recording stereo;
  stereo.channels = {cleanBlip(), cleanBlip()};
  // The first channel still starts at 0, so a reading of 0.3 can come only from the second.
  stereo.channels[1][0] = 0.3f;
  const Measurement m = measure(stereo);
  EXPECT_NEAR(m.firstDb, gainToDb(0.3), 0.01);
}

class CheckAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("audio_check_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A directory left by an aborted run could hold files that would count as present.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "sounds");
    std::filesystem::create_directories(dir_ / "music");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(CheckAssetsTest, CountsMissingAndFaultyFiles) {
  ASSERT_TRUE(writeBytes(dir_ / "sounds" / "wood_hit.wav", encodeWav(woodHit())));
  Mono clicky = cleanBlip();
  clicky.back() = 0.5f;
  ASSERT_TRUE(writeBytes(dir_ / "sounds" / "crack.wav", encodeWav(clicky)));
  // A hundred equal bytes are no Ogg stream, so this file is there but cannot be decoded.
  ASSERT_TRUE(writeBytes(dir_ / "music" / "music_1.ogg", Bytes(100, 7)));
  std::ostringstream report;
  // With ten effects and two of them written, eight sounds are missing, and music_2 makes nine.
  // The faulty crack.wav and music_1.ogg bring the expected count to eleven.
  const int missing = static_cast<int>(soundEffects().size()) - 2 + 1;  // music_2 too
  EXPECT_EQ(checkAssets(dir_, report), missing + 2);
  EXPECT_NE(report.str().find("crack.wav: ends with a click"), std::string::npos) << report.str();
  EXPECT_NE(report.str().find("music_1.ogg: cannot be read"), std::string::npos);
  EXPECT_NE(report.str().find("music_2.ogg: missing"), std::string::npos);
  // The good file must draw no complaint, which would follow its name and a colon.
  EXPECT_EQ(report.str().find("wood_hit.wav: "), std::string::npos);
}

}  // namespace
}  // namespace audio
