/*
 * Checks how text notation becomes notes with pitch, start beat, length and velocity. Note names
 * and chord symbols are parsed first, then the step strings for melodies, chords and drum hits,
 * and finally an Arrangement that ties chords and steps to the bars of a song. Expected values are
 * worked out by hand from the step length and starting beat passed in. Malformed text must throw
 * std::invalid_argument rather than be skipped.
 */
#include "score.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "arrangement.hpp"
#include "chords.hpp"
#include "sequencer.hpp"

namespace audio {
namespace {

TEST(NoteNameTest, ReadsLettersAccidentalsAndOctaves) {
  // The octave number belongs to the letter, before the accidental is applied. So Cb4 is C4 minus
  // one, 59, and B#3 is B3 plus one, 60, the same pitch as C4.
  const std::pair<const char*, int> cases[] = {
      {"A4", 69},  {"C4", 60},  {"C#5", 73}, {"Bb3", 58},
      {"Cb4", 59}, {"B#3", 60}, {"G#5", 80}, {"C0", 12},
  };
  for (const auto& [name, midi] : cases) EXPECT_EQ(parseNote(name), midi) << name;
}

TEST(NoteNameTest, RefusesWhatIsNotANote) {
  // Letters must be upper case, and the octave is required and is a single digit, so A10 and E-5
  // are refused.
  for (const char* bad : {"H4", "A", "a4", "A#", "A10", "E-5", ""})
    EXPECT_THROW(parseNote(bad), std::invalid_argument) << bad;
}

TEST(ChordTest, ReadsSymbolsIntoRootAndIntervals) {
  struct Case {
    const char* symbol;
    int root;
    // Semitones above the root. A triad leaves the fourth slot at 0, which would read as another
    // root, so toneCount says how many slots count.
    std::array<int, 4> intervals;
    int tones;
  };
  const Case cases[] = {
      {"C", 0, {0, 4, 7, 0}, 3},    {"Am", 9, {0, 3, 7, 0}, 3},     {"E7", 4, {0, 4, 7, 10}, 4},
      {"Dm7", 2, {0, 3, 7, 10}, 4}, {"Fmaj7", 5, {0, 4, 7, 11}, 4}, {"Gsus4", 7, {0, 5, 7, 0}, 3},
      {"Bbm", 10, {0, 3, 7, 0}, 3}, {"F#m7", 6, {0, 3, 7, 10}, 4},
  };
  for (const Case& c : cases) {
    const Chord chord = parseChord(c.symbol);
    EXPECT_EQ(chord.rootClass, c.root) << c.symbol;
    EXPECT_EQ(chord.intervals, c.intervals) << c.symbol;
    EXPECT_EQ(chord.toneCount, c.tones) << c.symbol;
  }
  EXPECT_THROW(parseChord("Cx"), std::invalid_argument);
  EXPECT_THROW(parseChord("m7"), std::invalid_argument);
}

TEST(ChordTest, PlacesDegreesStackedOnTheRootOrClose) {
  const Chord am = parseChord("Am");
  const Chord g7 = parseChord("G7");
  struct Case {
    const Chord& chord;
    int degree;
    Voicing voicing;
    int pitch;
  };
  // Stacked degrees build up from the first root at or above the lowest note: Am from 65 has its
  // root at 69. A triad has no seventh, so degree 7 gives the root an octave up, 81. For G7,
  // degree 9 is 67 + 14 = 81 and degree 12 is 67 + 12 + 7 = 86.
  const Case cases[] = {
      {am, 1, Voicing::Stacked, 69},
      {am, 3, Voicing::Stacked, 72},
      {am, 5, Voicing::Stacked, 76},
      {am, 7, Voicing::Stacked, 81},
      {am, 8, Voicing::Stacked, 81},
      {am, 10, Voicing::Stacked, 84},
      {g7, 7, Voicing::Stacked, 77},
      {g7, 9, Voicing::Stacked, 81},
      {g7, 12, Voicing::Stacked, 86},
      // Close: every tone is the first of its name from the lowest note up.
      {g7, 1, Voicing::Close, 67},
      {g7, 3, Voicing::Close, 71},
      {g7, 5, Voicing::Close, 62},
      {g7, 7, Voicing::Close, 65},
      {g7, 8, Voicing::Close, 79},
      {am, 5, Voicing::Close, 76},
  };
  // Root class 9 is A, so the Am cases are placed from 65 and the G7 cases from 60.
  for (const Case& c : cases)
    EXPECT_EQ(chordTone(c.chord, c.degree, c.chord.rootClass == 9 ? 65 : 60, c.voicing), c.pitch)
        << "degree " << c.degree;
  EXPECT_THROW(chordTone(am, 4, 60), std::invalid_argument);
}

TEST(MelodyTest, NotesHoldAndRest) {
  // With half-beat steps from beat 8, E5 and its hold fill 8 to 9, the rest takes 9 to 9.5, G5
  // starts at 9.5, and A4 is held from 10 to 11. The double space does not add a step.
  const auto notes = parseMelody("E5 - . G5! A4?  -", 0.5, 8.0);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].pitch, 76);
  EXPECT_DOUBLE_EQ(notes[0].beat, 8.0);
  EXPECT_DOUBLE_EQ(notes[0].beats, 1.0);
  EXPECT_EQ(notes[1].pitch, 79);
  EXPECT_DOUBLE_EQ(notes[1].beat, 9.5);
  EXPECT_DOUBLE_EQ(notes[1].beats, 0.5);
  EXPECT_GT(notes[1].velocity, notes[2].velocity);  // an accent against a soft note
  EXPECT_DOUBLE_EQ(notes[2].beat, 10.0);
  EXPECT_DOUBLE_EQ(notes[2].beats, 1.0);
}

TEST(MelodyTest, HoldingAfterARestIsAMistake) {
  EXPECT_THROW(parseMelody("- E5", 0.5, 0.0), std::invalid_argument);
  EXPECT_THROW(parseMelody("E5 . -", 0.5, 0.0), std::invalid_argument);
  EXPECT_THROW(parseMelody("E5 X5", 0.5, 0.0), std::invalid_argument);
}

TEST(ChordStepsTest, StackedDegreesSoundAndHoldTogether) {
  // The hold lengthens all three stacked notes, not just the last, so degree 8 starts at beat 2.
  const auto notes = parseChordSteps("1+3+5 - 8", parseChord("C"), 48, Voicing::Stacked, 1.0, 0.0);
  ASSERT_EQ(notes.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(notes[i].beat, 0.0);
    EXPECT_DOUBLE_EQ(notes[i].beats, 2.0);
  }
  EXPECT_EQ(notes[1].pitch, 52);
  EXPECT_EQ(notes[3].pitch, 60);
  EXPECT_DOUBLE_EQ(notes[3].beat, 2.0);
  EXPECT_THROW(parseChordSteps("1+", parseChord("C"), 48, Voicing::Stacked, 1.0, 0.0),
               std::invalid_argument);
}

TEST(HitsTest, MarksBecomeVelocitiesOnTheirSteps) {
  // Quarter-beat steps from beat 4 put the marks at 4, 4.5, 5 and 5.25. A digit sets the velocity
  // in tenths, so 5 gives 0.5.
  const auto hits = parseHits("X.x. o5..", 0.25, 4.0);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_DOUBLE_EQ(hits[0].beat, 4.0);
  EXPECT_FLOAT_EQ(hits[0].velocity, 1.0f);
  EXPECT_DOUBLE_EQ(hits[1].beat, 4.5);
  EXPECT_DOUBLE_EQ(hits[2].beat, 5.0);  // the space is not a step
  EXPECT_LT(hits[2].velocity, hits[1].velocity);
  EXPECT_FLOAT_EQ(hits[3].velocity, 0.5f);
  EXPECT_THROW(parseHits("x-x", 0.25, 0.0), std::invalid_argument);
}

TEST(SwingTest, MovesOnlyTheOffBeat) {
  EXPECT_DOUBLE_EQ(swungBeat(3.0, 0.6), 3.0);
  // Swing sets where the half-beat falls and stretches each half evenly to fit. At 0.6, a quarter
  // beat becomes 0.25 × 0.6 / 0.5 = 0.3, and three quarters becomes 0.6 + 0.25 × 0.4 / 0.5 = 0.8.
  // A swing of 0.5 changes nothing.
  EXPECT_DOUBLE_EQ(swungBeat(3.5, 0.6), 3.6);
  EXPECT_DOUBLE_EQ(swungBeat(3.25, 0.6), 3.3);
  EXPECT_DOUBLE_EQ(swungBeat(3.75, 0.6), 3.8);
  EXPECT_DOUBLE_EQ(swungBeat(3.75, 0.5), 3.75);
}

TEST(ArrangementTest, ChartMustCoverTheSong) {
  Song song;
  song.bars = 4;
  EXPECT_THROW(Arrangement(song, "C G Am"), std::invalid_argument);
  Arrangement chart(song, "C G Am F");
  Part& bass = chart.part(Instrument::Bass, 1.0f, 0.0f);
  // The pattern repeats in bars 2 and 3, each time on that bar's chord. In bar 3, degree 5 of Am
  // is E, 52, on the fifth half-beat step: beat 8 + 2 = 10.
  chart.chordSteps(bass, 2, 3, "1 - - - 5 - - -", 36);
  ASSERT_EQ(bass.notes.size(), 4u);
  EXPECT_EQ(bass.notes[0].pitch, 43);  // G, in bar 2
  EXPECT_DOUBLE_EQ(bass.notes[0].beat, 4.0);
  EXPECT_EQ(bass.notes[2].pitch, 45);  // A, in bar 3
  EXPECT_EQ(bass.notes[3].pitch, 52);
  EXPECT_DOUBLE_EQ(bass.notes[3].beat, 10.0);
}

}  // namespace
}  // namespace audio
