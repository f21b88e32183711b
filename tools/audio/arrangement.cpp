/*
 * Turns written bars into timed notes inside a Song. The constructor parses the chord chart,
 * part() adds an instrument to the song, and the writing methods parse a bar's text at that bar's
 * starting beat and append the notes. With four beats to the bar, bar 3 starts at beat 8.
 */
#include "arrangement.hpp"

#include <stdexcept>
#include <string>

namespace audio {

Arrangement::Arrangement(Song& song, std::string_view chords) : song_(song) {
  for (std::string_view symbol : splitWords(chords)) chords_.push_back(parseChord(symbol));
  // Checked up front so that every bar of the song has a chord to look up later.
  if (static_cast<int>(chords_.size()) != song.bars)
    throw std::invalid_argument("the chart has " + std::to_string(chords_.size()) +
                                " bars, the song " + std::to_string(song.bars));
}

Part& Arrangement::part(Instrument instrument, float gain, float pan) {
  Part added;
  added.instrument = instrument;
  added.gain = gain;
  added.pan = pan;
  song_.parts.push_back(added);
  // The caller gets the song's own entry, so notes added through it land directly in the song.
  return song_.parts.back();
}

void Arrangement::append(Part& part, const std::vector<NoteEvent>& notes) {
  part.notes.insert(part.notes.end(), notes.begin(), notes.end());
}

void Arrangement::melody(Part& part, int firstBar, std::span<const std::string_view> bars,
                         double stepBeats) {
  int bar = firstBar;
  for (std::string_view written : bars)
    append(part, parseMelody(written, stepBeats, beatOf(bar++)));
}

void Arrangement::chordSteps(Part& part, int firstBar, int lastBar, std::string_view bar,
                             int lowest, Voicing voicing, double stepBeats) {
  // Both ends are included. Bar 1 uses chord 0, and at() throws for a bar outside the chart.
  for (int b = firstBar; b <= lastBar; ++b)
    append(part, parseChordSteps(bar, chords_.at(static_cast<std::size_t>(b - 1)), lowest, voicing,
                                 stepBeats, beatOf(b)));
}

void Arrangement::hits(Part& part, int firstBar, int lastBar, std::string_view bar,
                       double stepBeats) {
  for (int b = firstBar; b <= lastBar; ++b) append(part, parseHits(bar, stepBeats, beatOf(b)));
}

}  // namespace audio
