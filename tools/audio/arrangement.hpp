// Helpers that write a score into a song's parts, bar by bar. Bars are
// counted from 1, as a musician would.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "chords.hpp"
#include "sequencer.hpp"

namespace audio {

class Arrangement {
 public:
  // `chords` names one chord per bar for the whole song.
  Arrangement(Song& song, std::string_view chords);

  Part& part(Instrument instrument, float gain, float pan);

  // One written bar per entry, starting at `firstBar`.
  void melody(Part& part, int firstBar, std::span<const std::string_view> bars,
              double stepBeats = 0.5);
  void melody(Part& part, int firstBar, std::initializer_list<std::string_view> bars,
              double stepBeats = 0.5) {
    melody(part, firstBar, std::span<const std::string_view>(bars.begin(), bars.size()), stepBeats);
  }
  // The same chord-relative bar repeated over bars first..last, each bar
  // against its own chord: bass lines and arpeggios on the root...
  void chordSteps(Part& part, int firstBar, int lastBar, std::string_view bar, int lowest,
                  double stepBeats = 0.5) {
    chordSteps(part, firstBar, lastBar, bar, lowest, Voicing::Stacked, stepBeats);
  }
  // ...and chords for pads and keys in close voicing.
  void chordsClose(Part& part, int firstBar, int lastBar, std::string_view bar, int lowest,
                   double stepBeats = 0.5) {
    chordSteps(part, firstBar, lastBar, bar, lowest, Voicing::Close, stepBeats);
  }
  // The same drum bar repeated over bars first..last.
  void hits(Part& part, int firstBar, int lastBar, std::string_view bar, double stepBeats = 0.25);

 private:
  double beatOf(int bar) const { return (bar - 1) * song_.beatsPerBar; }
  void chordSteps(Part& part, int firstBar, int lastBar, std::string_view bar, int lowest,
                  Voicing voicing, double stepBeats);
  static void append(Part& part, const std::vector<NoteEvent>& notes);

  Song& song_;
  std::vector<Chord> chords_;
};

}  // namespace audio
