/*
 * Writes the two music tracks as text patterns and turns them into songs. Each composing function
 * sets the song's tempo and effects, builds an Arrangement over it with one chord per bar, then
 * adds parts by bar range; the notes end up in the Song that is returned. Drum patterns, chord
 * degrees and melody strings all divide a four-beat bar evenly, so the length of a pattern and its
 * step size must agree. musicTracks exposes the composing functions as a table, so nothing is
 * composed until a caller invokes one.
 */
#include "music.hpp"

#include <array>

#include "arrangement.hpp"

namespace audio {

namespace {

// In-play track, 32 bars: intro 1-4, verse 5-12, lift 13-20, verse again
// with a harmony 21-28, breakdown 29-32 building back into bar 1.
constexpr std::string_view kInPlayChords =
    "Am F C G  Am F C G  Am F C G  F G Em Am  F G E E  Am F C G  Am F C G  Am F C G";

// One string per bar, eight steps each, so a bar with a step too few or too many would no longer
// fit its four beats.
constexpr std::array<std::string_view, 8> kInPlayVerse = {
    "E5 - E5 D5 E5 - A5 -", "A5 - G5 F5 - - C5 -", "E5 - E5 D5 E5 - G5 -", "G5 - F5 D5 - - B4 -",
    "E5 - E5 D5 E5 - A5 -", "A5 - B5 C6 - - A5 -", "G5 - G5 E5 G5 - C6 -", "B5 - A5 - G5 - - -",
};

// The lift: a 3-3-2 figure climbing through the chords.
constexpr std::array<std::string_view, 8> kInPlayLift = {
    "C6 - - A5 - - F5 -", "D6 - - B5 - - G5 -", "E6 - - B5 - - G5 -",  "C6 - B5 A5 - - E5 -",
    "C6 - - A5 - - F5 -", "D6 - - B5 - - G5 -", "E6 - - B5 - - G#5 -", "B5 - - - D6 - B5 -",
};

// The verse an octave down, step for step: A5 becomes A4 and C6 becomes C5. A change to the verse
// tune has to be made here as well.
constexpr std::array<std::string_view, 8> kInPlayVerseLow = {
    "E4 - E4 D4 E4 - A4 -", "A4 - G4 F4 - - C4 -", "E4 - E4 D4 E4 - G4 -", "G4 - F4 D4 - - B3 -",
    "E4 - E4 D4 E4 - A4 -", "A4 - B4 C5 - - A4 -", "G4 - G4 E4 G4 - C5 -", "B4 - A4 - G4 - - -",
};

// Sixteen characters fill a bar, so each is a quarter of a beat. Bars 29 and 30 have no kick,
// which opens up the breakdown before bars 31 and 32 build again.
void inPlayDrums(Arrangement& score) {
  Part& kick = score.part(Instrument::Kick, 0.85f, 0.0f);
  score.hits(kick, 1, 19, "X...x...X...x...");
  score.hits(kick, 20, 20, "X...x...X...x.x.");
  score.hits(kick, 21, 28, "X...x...X...x...");
  score.hits(kick, 31, 31, "X...x...X...x...");
  score.hits(kick, 32, 32, "X...x...X.x.x.x.");

  Part& snare = score.part(Instrument::Snare, 0.9f, 0.05f);
  snare.reverbSend = 0.25f;
  score.hits(snare, 3, 3, "....x.......x...");
  score.hits(snare, 4, 4, "....x.......XoXx");
  score.hits(snare, 5, 11, "....X.......X...");
  score.hits(snare, 12, 12, "....X.......X.xX");
  score.hits(snare, 13, 19, "....X..o....X..o");
  score.hits(snare, 20, 20, "....X...X.X.XXXX");
  score.hits(snare, 21, 28, "....X.......X...");
  score.hits(snare, 29, 30, "........x.......");
  score.hits(snare, 31, 31, "....X.......X...");
  // The rising digits make a roll that thickens from every other step to every step and lands on
  // the loop back to bar 1.
  score.hits(snare, 32, 32, "4.4.5.5.6677889X");

  Part& closed = score.part(Instrument::ClosedHat, 0.34f, -0.25f);
  score.hits(closed, 1, 4, "xoxoxoxoxoxoxoxo");
  score.hits(closed, 5, 28, "xo.oxo.oxo.oxo.o");
  score.hits(closed, 29, 32, "x.x.x.x.x.x.x.x.");
  Part& open = score.part(Instrument::OpenHat, 0.18f, 0.25f);
  // These hits fall on the third step of each beat, exactly where the closed hat's pattern for the
  // same bars leaves a gap.
  score.hits(open, 5, 28, "..x...x...x...x.");
}

}  // namespace

Song inPlayMusic() {
  Song song;
  // 32 bars of four beats at 125 bpm last 61.44 s, and a delay of 0.75 beats is 0.36 s.
  song.bpm = 125.0;
  song.bars = 32;
  song.delayBeats = 0.75;
  song.delayFeedback = 0.3;
  song.reverbRoom = 0.78;
  song.peakDb = -8.5;
  Arrangement score(song, kInPlayChords);
  inPlayDrums(score);

  Part& bass = score.part(Instrument::Bass, 0.45f, 0.0f);
  bass.gate = 0.8;
  // 36 is the lowest note allowed, a C. For Am the root is the first A above it, 45, and degree 8
  // is 57.
  score.chordSteps(bass, 1, 28, "1 1 8 1 1 1 8 5", 36);
  score.chordSteps(bass, 29, 30, "1 - - - - - - -", 36);
  score.chordSteps(bass, 31, 32, "1 1 8 1 1 1 8 5", 36);

  Part& arp = score.part(Instrument::Arp, 0.21f, -0.4f);
  arp.gate = 0.7;
  arp.delaySend = 0.3f;
  constexpr std::string_view kArpBar = "1 5 8 5 10 5 8 5 1 5 8 5 12 10 8 5";
  // Sixteen steps of 0.25 beats fill the bar. The arpeggio rests in bars 5 to 12, leaving room for
  // the first verse.
  score.chordSteps(arp, 1, 4, kArpBar, 57, 0.25);
  score.chordSteps(arp, 13, 32, kArpBar, 57, 0.25);

  Part& pad = score.part(Instrument::Pad, 0.14f, 0.0f);
  pad.reverbSend = 0.5f;
  score.chordsClose(pad, 13, 20, "1+3+5 - - - - - - -", 57);
  // Close voicing keeps the chord changes small: over 57, Am is 57 60 64 and F is 57 60 65, so one
  // tone moves by a semitone.
  score.chordsClose(pad, 29, 32, "1+3+5 - - - - - - -", 57);

  Part& lead = score.part(Instrument::Lead, 0.36f, 0.12f);
  lead.gate = 0.92;
  lead.delaySend = 0.28f;
  lead.reverbSend = 0.15f;
  // A pickup on the last beat of the intro, leading up into the E5 that opens the verse.
  score.melody(lead, 4, {". . . . . . D5 -"});
  score.melody(lead, 5, kInPlayVerse);
  score.melody(lead, 13, kInPlayLift);
  score.melody(lead, 21, kInPlayVerse);

  Part& harmony = score.part(Instrument::Lead, 0.16f, -0.3f);
  harmony.gate = 0.92;
  harmony.reverbSend = 0.2f;
  // Quieter than the lead and panned to the other side, so it thickens the repeat without covering
  // the tune.
  score.melody(harmony, 21, kInPlayVerseLow);
  return song;
}

namespace {

// Title track, 24 bars: intro 1-4, tune 5-12, middle 13-20, coda 21-24.
constexpr std::string_view kTitleChords =
    "Cmaj7 Am7 Dm7 G7  Cmaj7 Am7 Dm7 G7  Cmaj7 Am7 Dm7 G7 "
    "Fmaj7 Em7 Dm7 Cmaj7  Fmaj7 Em7 Dm7 G7  Cmaj7 Am7 Dm7 G7";

constexpr std::array<std::string_view, 8> kTitleTune = {
    "G4 - C5 - E5 - - D5", "C5 - - - . . A4 C5",  "D5 - - F5 - - E5 D5", "D5 - - - - - . .",
    "G4 - C5 - E5 - - G5", "A5 - - G5 - E5 - C5", "D5 - - E5 - F5 - A5", "G5 - - - - - . .",
};

constexpr std::array<std::string_view, 8> kTitleMiddle = {
    "A5 - - G5 - - F5 E5", "G5 - - - . . E5 G5",  "F5 - - E5 - - D5 C5", "E5 - - - - - . .",
    "A5 - - G5 - - F5 E5", "G5 - - B5 - - C6 D6", "C6 - - A5 - - F5 A5", "G5 - - - - - . .",
};

// Eight characters at 0.5 beats fill a bar here, half as many as in the other track. The kick
// thins out in bars 23 and 24, easing the return to an opening that has no drums for two bars.
void titleDrums(Arrangement& score) {
  Part& kick = score.part(Instrument::SoftKick, 1.0f, 0.0f);
  score.hits(kick, 3, 22, "X..oX...", 0.5);
  score.hits(kick, 23, 24, "X.......", 0.5);

  Part& brush = score.part(Instrument::Brush, 0.72f, 0.1f);
  brush.reverbSend = 0.3f;
  score.hits(brush, 5, 11, "..x...x.", 0.5);
  score.hits(brush, 12, 12, "..x...xo", 0.5);
  score.hits(brush, 13, 19, "..x...x.", 0.5);
  score.hits(brush, 20, 20, "..x...xo", 0.5);
  score.hits(brush, 21, 24, "..x...x.", 0.5);

  Part& shaker = score.part(Instrument::Shaker, 0.27f, -0.35f);
  score.hits(shaker, 3, 24, "xoxoxoxo", 0.5);
}

}  // namespace

Song titleMusic() {
  Song song;
  // 24 bars at 90 bpm last 64 s, and the delay of 1.5 beats is one second.
  song.bpm = 90.0;
  song.bars = 24;
  song.swing = 0.6;
  song.delayBeats = 1.5;
  song.delayFeedback = 0.25;
  song.reverbRoom = 0.84;
  song.reverbDamping = 0.4;
  song.peakDb = -8.5;
  Arrangement score(song, kTitleChords);
  titleDrums(score);

  Part& bass = score.part(Instrument::SoftBass, 0.5f, 0.0f);
  bass.gate = 0.9;
  score.chordSteps(bass, 1, 24, "1 - - 5 8 - 5 -", 36);

  Part& keys = score.part(Instrument::Keys, 0.12f, -0.2f);
  keys.reverbSend = 0.3f;
  // The root is left out because the bass plays it on the first beat of every bar.
  score.chordsClose(keys, 1, 24, "3+5+7+9 - - 3+5+7+9 - - - .", 57);

  Part& mallet = score.part(Instrument::Mallet, 0.28f, 0.4f);
  mallet.delaySend = 0.2f;
  mallet.reverbSend = 0.3f;
  score.chordSteps(mallet, 1, 4, "1 5 8 10 - 8 5 -", 60);
  // Here the mallet answers only in the second half of each bar, under the middle section's tune.
  score.chordSteps(mallet, 13, 20, ". . . . 10 8 5 -", 60);
  score.chordSteps(mallet, 21, 24, "1 5 8 10 - 8 5 -", 60);

  Part& flute = score.part(Instrument::Flute, 0.34f, 0.1f);
  flute.gate = 0.95;
  flute.delaySend = 0.25f;
  flute.reverbSend = 0.3f;
  score.melody(flute, 5, kTitleTune);
  score.melody(flute, 13, kTitleMiddle);
  // The last note, B4, is the third of G7 and leads back to the C chord at the start of the loop.
  score.melody(flute, 21,
               {"E5 - - - - - . .", ". . . . . . . .", "D5 - - C5 - - A4 -", "B4 - - - - - . ."});
  return song;
}

// The table must be static, since the span returned only points at it.
std::span<const MusicTrack> musicTracks() {
  static constexpr std::array<MusicTrack, 2> kTracks{{
      {"music_1", inPlayMusic, -0.1f},
      {"music_2", titleMusic, -0.1f},
  }};
  return kTracks;
}

}  // namespace audio
