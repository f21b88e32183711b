/*
 * Encodes samples to WAV and Ogg byte buffers, then decodes them to see what survives. The WAV
 * tests read header fields straight from the bytes and compare samples within a quantisation step,
 * while the Ogg tests compare length, pitch and peak, since lossy coding changes the samples
 * themselves. Both decoders must return an empty optional for input they cannot read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fft.hpp"
#include "ogg_reader.hpp"
#include "ogg_writer.hpp"
#include "synth.hpp"
#include "wav_file.hpp"

namespace audio {
namespace {

// Builds the value lowest byte first. The top byte is cast before its shift because bytes promote
// to signed int, where 0x80 or more shifted by 24 would reach the sign bit. Nothing checks the
// range, so at + 3 must lie inside the buffer.
std::uint32_t le32(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::uint32_t le16(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8;
}

// Returns the centre of the loudest bin, so the answer is only as fine as the spacing: 44100 /
// 8192, about 5.4 Hz. The search starts at bin 1 to keep a constant offset from winning.
double strongestHz(const Mono& samples) {
  const auto spectrum = magnitudeSpectrum(samples, 0, 8192);
  std::size_t best = 1;
  for (std::size_t bin = 1; bin < spectrum.size(); ++bin)
    if (spectrum[bin] > spectrum[best]) best = bin;
  return binHz(best, 8192);
}

TEST(WavFileTest, HeaderDescribesMono16BitAt44100) {
  const Bytes wav = encodeWav(Mono(100, 0.0f));
  // 44 header bytes plus 100 samples of two bytes. A wrong size stops the test here, before the
  // fixed-offset reads below.
  ASSERT_EQ(wav.size(), 44u + 200u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(le32(wav, 4), wav.size() - 8);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(le16(wav, 20), 1u);  // PCM
  EXPECT_EQ(le16(wav, 22), 1u);  // mono
  EXPECT_EQ(le32(wav, 24), 44100u);
  EXPECT_EQ(le32(wav, 28), 88200u);  // bytes per second
  EXPECT_EQ(le16(wav, 32), 2u);      // bytes per frame
  EXPECT_EQ(le16(wav, 34), 16u);
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(le32(wav, 40), 200u);
}

TEST(WavFileTest, RoundTripsWithinOneStepAndHoldsOverloadsAtFullScale) {
  const Mono samples{0.0f, 0.5f, -0.5f, 0.999f, 1.5f, -1.5f, 1e-5f};
  const std::optional<Recording> back = decodeWav(encodeWav(samples));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->channels.size(), 1u);
  ASSERT_EQ(back->frames(), samples.size());
  EXPECT_EQ(back->sampleRate, 44100);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(back->channels[0][i], samples[i], 2.0 / 32768.0);
  // An overload must not wrap round to the other side.
  EXPECT_GT(back->channels[0][4], 0.999f);
  EXPECT_LT(back->channels[0][5], -0.999f);
}

TEST(WavFileTest, RefusesWhatIsNotA16BitPcmWav) {
  Bytes wav = encodeWav(Mono(10, 0.1f));
  EXPECT_FALSE(decodeWav(Bytes(wav.begin(), wav.begin() + 30)));  // cut short
  Bytes floats = wav;
  floats[20] = 3;  // IEEE float format
  EXPECT_FALSE(decodeWav(floats));
  Bytes notRiff = wav;
  notRiff[0] = 'X';
  EXPECT_FALSE(decodeWav(notRiff));
}

class OggTest : public ::testing::Test {
 protected:
  // A different pitch on each side exposes swapped or merged channels. Each side needs its own
  // oscillator because next() advances the phase.
  static Stereo twoTones() {
    Stereo tones(samplesFor(1.0));
    Oscillator left(Wave::Sine), right(Wave::Sine);
    for (std::size_t i = 0; i < tones.frames(); ++i) {
      tones.left[i] = 0.4f * left.next(440.0);
      tones.right[i] = 0.4f * right.next(660.0);
    }
    return tones;
  }
};

TEST_F(OggTest, DecodesToTheSameLengthChannelsAndPitch) {
  const Stereo tones = twoTones();
  const std::optional<Recording> back = decodeOgg(encodeOgg(tones, 0.0f, "test"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sampleRate, 44100);
  ASSERT_EQ(back->channels.size(), 2u);
  EXPECT_EQ(back->frames(), tones.frames());
  EXPECT_NEAR(strongestHz(back->channels[0]), 440.0, 6.0);
  EXPECT_NEAR(strongestHz(back->channels[1]), 660.0, 6.0);
  EXPECT_NEAR(peakOf(back->channels[0]), 0.4f, 0.03f);
}

TEST_F(OggTest, SameTrackGivesTheSameBytes) {
  const Stereo tones = twoTones();
  EXPECT_EQ(encodeOgg(tones, 0.0f, "test"), encodeOgg(tones, 0.0f, "test"));
  EXPECT_NE(encodeOgg(tones, 0.0f, "test"), encodeOgg(tones, 0.0f, "other"));
}

TEST_F(OggTest, GarbageDoesNotDecode) {
  EXPECT_FALSE(decodeOgg(Bytes(1000, 0x55)));
  EXPECT_FALSE(decodeOgg(Bytes()));
}

}  // namespace
}  // namespace audio
