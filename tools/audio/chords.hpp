// Note names and chord symbols as they are written in the scores.
#pragma once

#include <array>
#include <string_view>

namespace audio {

// "A4" is MIDI 69, "C#5" 73, "Bb3" 58. Throws std::invalid_argument otherwise.
int parseNote(std::string_view name);

struct Chord {
  int rootClass = 0;               // 0 = C ... 11 = B
  std::array<int, 4> intervals{};  // semitones above the root: root, third, fifth, seventh
  int toneCount = 3;
};

// "C", "Am", "E7", "Am7", "Cmaj7", "Gsus4". Throws std::invalid_argument otherwise.
Chord parseChord(std::string_view symbol);

// How a chord's tones are laid out above the lowest note allowed.
enum class Voicing {
  Stacked,  // on the root, which is the first of its name at or above the lowest note
  Close,    // each tone the first of its name at or above it: smooth chord changes
};

// The pitch of a chord degree: 1 3 5 7 are the chord's own tones, 8 10 12 the
// root, third and fifth an octave up, 9 the ninth. A triad's 7 is its octave.
int chordTone(const Chord& chord, int degree, int lowest, Voicing voicing = Voicing::Stacked);

}  // namespace audio
