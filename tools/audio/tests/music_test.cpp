/*
 * Renders songs to stereo mixes and checks that they loop, fit their size limit and repeat
 * exactly. The track suite takes every entry of musicTracks() through composing, rendering and
 * encoding once, then measures the mix or the decoded Ogg and reports whatever problems() returns.
 * The sequencer tests instead render tiny songs with one sound at a known time, and compare the
 * energy in chosen time windows to see where the sound went.
 */
#include "music.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "analyse.hpp"
#include "arrangement.hpp"
#include "ogg_reader.hpp"
#include "ogg_writer.hpp"
#include "sfx.hpp"

namespace audio {
namespace {

// sampleRate is not set here, so the measurements rest on the value a new Recording starts with.
Recording asRecording(const Stereo& samples) {
  Recording recording;
  recording.channels = {samples.left, samples.right};
  return recording;
}

// Each track is rendered and encoded once for the whole suite: it takes seconds.
class MusicTrackTest : public ::testing::TestWithParam<MusicTrack> {
 protected:
  struct Rendered {
    Song song;
    Stereo mix;
    Bytes ogg;
  };
  static const Rendered& rendered(const MusicTrack& track) {
    // Lives until the process ends, so all tests of a track share one render. Map nodes do not
    // move on insertion, which keeps returned references valid as tracks are added. The keys only
    // view the name's characters, which must therefore outlive the cache.
    static std::map<std::string_view, Rendered> cache;
    auto found = cache.find(track.name);
    if (found == cache.end()) {
      Song song = track.compose();
      Stereo mix = renderSong(song);
      Bytes ogg = encodeOgg(mix, track.oggQuality, track.name);
      found = cache.emplace(track.name, Rendered{std::move(song), std::move(mix), std::move(ogg)})
                  .first;
    }
    return found->second;
  }
};

TEST_P(MusicTrackTest, LoopsSeamlesslyForAMinuteOrMore) {
  const Rendered& track = rendered(GetParam());
  const Measurement m = measure(asRecording(track.mix));
  for (const std::string& fault : problems(m, Use::Loop)) ADD_FAILURE() << fault;
  EXPECT_NEAR(m.seconds, track.song.loopSeconds(), 1e-4);
  EXPECT_NEAR(m.peakDb, track.song.peakDb, 0.01);
}

TEST_P(MusicTrackTest, StillLoopsOnceEncodedAndFitsTheBudget) {
  const Rendered& track = rendered(GetParam());
  EXPECT_LE(track.ogg.size(), 450u * 1024u);
  const std::optional<Recording> decoded = decodeOgg(track.ogg);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->frames(), track.mix.frames()) << "encoder padding would leave a gap";
  const Measurement m = measure(*decoded);
  for (const std::string& fault : problems(m, Use::Loop)) ADD_FAILURE() << fault;
  EXPECT_NEAR(m.peakDb, -8.0, 1.5);
}

TEST_P(MusicTrackTest, SitsUnderTheSoundEffects) {
  const Measurement music = measure(asRecording(rendered(GetParam()).mix));
  for (const SoundEffect& sound : soundEffects()) {
    Recording effect;
    effect.channels.push_back(sound.render());
    EXPECT_LT(music.peakDb, measure(effect).peakDb) << sound.name;
  }
}

TEST_P(MusicTrackTest, IsTheSameEveryTime) {
  const Rendered& track = rendered(GetParam());
  // Composes and renders afresh rather than through rendered(), which would compare the cached mix
  // with itself.
  const Stereo again = renderSong(GetParam().compose());
  EXPECT_EQ(again.left, track.mix.left);
  EXPECT_EQ(again.right, track.mix.right);
}

// musicTracks() is called twice, so both calls must give iterators into the same sequence. Track
// names become test names, which GoogleTest requires to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AllTracks, MusicTrackTest,
                         ::testing::ValuesIn(musicTracks().begin(), musicTracks().end()),
                         [](const auto& info) { return std::string(info.param.name); });

// A four-bar song with one long note on its last beat.
Song lastBeatNote(float delaySend, float reverbSend) {
  Song song;
  song.bpm = 120.0;
  song.bars = 4;
  song.peakDb = -6.0;
  Arrangement chart(song, "C C C C");
  Part& keys = chart.part(Instrument::Keys, 1.0f, 0.0f);
  keys.delaySend = delaySend;
  keys.reverbSend = reverbSend;
  // Eight half-beat steps fill the bar, so C5 sounds from beat 15 to 16. At 120 bpm that is 7.5 to
  // 8 s, the very end of the loop, and its release has to wrap.
  chart.melody(keys, 4, {". . . . . . C5 -"});
  return song;
}

// Both channels go into one sum, hence the division by twice the frame count. The window must be
// non-empty and lie within the mix, as neither is checked.
double rmsOver(const Stereo& mix, double fromSeconds, double toSeconds) {
  double sum = 0.0;
  const std::size_t from = samplesFor(fromSeconds), to = samplesFor(toSeconds);
  for (std::size_t i = from; i < to; ++i)
    sum += mix.left[i] * mix.left[i] + mix.right[i] * mix.right[i];
  return std::sqrt(sum / static_cast<double>(2 * (to - from)));
}

TEST(SequencerTest, TailsOfTheLastBarRingOnAtTheStart) {
  const Stereo dry = renderSong(lastBeatNote(0.0f, 0.0f));
  EXPECT_GT(rmsOver(dry, 0.0, 0.1), 0.01) << "the note's release wraps round";
  EXPECT_LT(rmsOver(dry, 2.0, 6.0), 1e-6) << "and nothing else sounds";
}

TEST(SequencerTest, EchoesAndReverbWrapRoundToo) {
  const Stereo dry = renderSong(lastBeatNote(0.0f, 0.0f));
  const Stereo echoed = renderSong(lastBeatNote(0.8f, 0.0f));
  const Stereo roomy = renderSong(lastBeatNote(0.0f, 0.8f));
  // The delay is three quarters of a beat: its first repeat lands in the first bar.
  EXPECT_GT(rmsOver(echoed, 0.5, 1.5), 10.0 * rmsOver(dry, 0.5, 1.5));
  EXPECT_GT(rmsOver(roomy, 0.5, 1.5), 10.0 * rmsOver(dry, 0.5, 1.5));
  for (const Stereo* mix : {&echoed, &roomy}) {
    Measurement m = measure(asRecording(*mix));
    m.seconds = 60.0;  // a short song, checked only for its join
    for (const std::string& fault : problems(m, Use::Loop)) ADD_FAILURE() << fault;
  }
}

TEST(SequencerTest, SwingDelaysTheOffBeat) {
  Song song;
  song.bpm = 60.0;
  song.bars = 1;
  song.swing = 0.75;
  song.peakDb = -6.0;
  Arrangement chart(song, "C");
  Part& kick = chart.part(Instrument::Kick, 1.0f, 0.0f);
  // At 60 bpm a beat lasts one second. The hit is on the second half-beat step, written at 0.5 s,
  // and swing 0.75 moves it to 0.75 s. The silent window stops at 0.74 s, just short of it.
  chart.hits(kick, 1, 1, ".x......", 0.5);
  const Stereo mix = renderSong(song);
  EXPECT_LT(rmsOver(mix, 0.5, 0.74), 1e-6);
  EXPECT_GT(rmsOver(mix, 0.75, 0.85), 0.01);
}

}  // namespace
}  // namespace audio
