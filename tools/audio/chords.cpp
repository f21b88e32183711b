/*
 * Parses note and chord names into semitone numbers and works out the pitch of a chord's degree.
 * Both parsers share readPitch for the letter and accidental, then treat the rest of the text in
 * their own way, and text they don't know throws std::invalid_argument. chordTone places a parsed
 * chord above a lowest pitch, stacked on its root or folded into close position.
 */
#include "chords.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace audio {

namespace {

struct Quality {
  std::string_view suffix;
  // Semitones above the root; for three-note chords the fourth entry is filler, and toneCount
  // tells the two apart.
  std::array<int, 4> intervals;
  int toneCount;
};

constexpr std::array<Quality, 7> kQualities{{
    {"", {0, 4, 7, 0}, 3},
    {"m", {0, 3, 7, 0}, 3},
    {"7", {0, 4, 7, 10}, 4},
    {"m7", {0, 3, 7, 10}, 4},
    {"maj7", {0, 4, 7, 11}, 4},
    {"sus4", {0, 5, 7, 0}, 3},
    {"sus2", {0, 2, 7, 0}, 3},
}};

// Reads a letter and an optional sharp or flat; returns semitones above the
// octave's C (Cb is -1, B# is 12) and how many characters it used.
std::pair<int, std::size_t> readPitch(std::string_view text) {
  constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty() || text[0] < 'A' || text[0] > 'G')
    throw std::invalid_argument("not a note: " + std::string(text));
  const int letter = kLetters[static_cast<std::size_t>(text[0] - 'A')];
  if (text.size() > 1 && (text[1] == '#' || text[1] == 'b'))
    return {letter + (text[1] == '#' ? 1 : -1), 2};
  return {letter, 1};
}

}  // namespace

int parseNote(std::string_view name) {
  const auto [semitones, used] = readPitch(name);
  const std::string_view octave = name.substr(used);
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8')
    throw std::invalid_argument("not a note: " + std::string(name));
  // C4 is 12 * 5 + 0 = 60 and A4 is 69. Cb4 gives 59, just below C4, because the octave belongs to
  // the letter.
  return 12 * (octave[0] - '0' + 1) + semitones;
}

Chord parseChord(std::string_view symbol) {
  const auto [semitones, used] = readPitch(symbol);
  const std::string_view suffix = symbol.substr(used);
  // The whole suffix must match, so "m7" is never taken for "m". Adding 12 before the remainder
  // wraps Cb from -1 to 11.
  for (const Quality& quality : kQualities)
    if (quality.suffix == suffix)
      return {(semitones + 12) % 12, quality.intervals, quality.toneCount};
  throw std::invalid_argument("not a chord: " + std::string(symbol));
}

namespace {

int stackedTone(const Chord& chord, int degree, int root) {
  // A chord without a seventh plays the octave in its place.
  const int seventh = chord.toneCount == 4 ? chord.intervals[3] : 12;
  switch (degree) {
    case 1:
      return root;
    case 3:
      return root + chord.intervals[1];
    case 5:
      return root + chord.intervals[2];
    case 7:
      return root + seventh;
    case 8:
      return root + 12;
    case 9:
      return root + 14;
    case 10:
      return root + 12 + chord.intervals[1];
    case 12:
      return root + 12 + chord.intervals[2];
    default:
      throw std::invalid_argument("not a chord degree: " + std::to_string(degree));
  }
}

int atOrAbove(int pitch, int lowest) {
  // The remainder is negative when pitch is below lowest, hence the second round: pitch 0 over 40
  // gives -4, then 8, so 48.
  return lowest + ((pitch - lowest) % 12 + 12) % 12;
}

}  // namespace

int chordTone(const Chord& chord, int degree, int lowest, Voicing voicing) {
  const int root = atOrAbove(chord.rootClass, lowest);
  const int stacked = stackedTone(chord, degree, root);
  if (voicing == Voicing::Stacked) return stacked;
  // Folding removes the octave from degrees 8, 10 and 12, so it is put back. With C major over 43,
  // degrees 1, 3 and 5 land on 48, 52 and 43, and degree 8 on 60.
  const int octaveUp = degree == 8 || degree == 10 || degree == 12 ? 12 : 0;
  return atOrAbove(stacked, lowest) + octaveUp;
}

}  // namespace audio
