// The written score: how a bar of melody, of chord-relative bass or arpeggio,
// or of drum hits is spelled, and the notes it turns into.
#pragma once

#include <string_view>
#include <vector>

#include "chords.hpp"

namespace audio {

struct NoteEvent {
  double beat;     // from the start of the song
  double beats;    // how long it is held
  int pitch;       // MIDI note; unused by drums
  float velocity;  // 0..1
};

// Whitespace-separated steps of `stepBeats` each: a note name ("E5", "G#4")
// starts a note, "-" holds the one before, "." is a rest. A note name may end
// in "!" for an accent or "?" for a soft note.
std::vector<NoteEvent> parseMelody(std::string_view bar, double stepBeats, double startBeat);

// As parseMelody, but each step names chord degrees (see chordTone), joined
// with "+" to sound together: "1", "5", "3+5+7", voiced above `lowest`.
std::vector<NoteEvent> parseChordSteps(std::string_view bar, const Chord& chord, int lowest,
                                       Voicing voicing, double stepBeats, double startBeat);

// One character per step: "X" accent, "x" normal, "o" ghost, "1".."9" tenths
// of full velocity, "." nothing. Spaces are ignored.
std::vector<NoteEvent> parseHits(std::string_view bar, double stepBeats, double startBeat);

// Splits "Am F C G" into chord symbols.
std::vector<std::string_view> splitWords(std::string_view text);

}  // namespace audio
