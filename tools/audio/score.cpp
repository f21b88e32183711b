/*
 * Turns one written bar at a time into timed notes. Both pitched parsers share one walk over
 * whitespace-separated steps and differ in the callback that reads a token into pitches; drum bars
 * are read character by character. Beats count up from the caller's start beat, and no state
 * passes from one bar to the next.
 */
#include "score.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace audio {

namespace {

constexpr float kAccent = 1.0f;
constexpr float kNormal = 0.75f;
constexpr float kSoft = 0.45f;

struct Step {
  std::vector<int> pitches;
  float velocity;
};

// Shortens the caller's view, so the pitch reader sees only the name: "E5!" gives 1.0 and leaves
// "E5". A lone "!" is passed on whole.
float velocityMark(std::string_view& token) {
  if (token.size() > 1 && (token.back() == '!' || token.back() == '?')) {
    const float velocity = token.back() == '!' ? kAccent : kSoft;
    token.remove_suffix(1);
    return velocity;
  }
  return kNormal;
}

// Walks the steps of a bar, holding on "-" and resting on ".", and turns every
// other token into notes with `read`.
template <typename Read>
std::vector<NoteEvent> parseSteps(std::string_view bar, double stepBeats, double startBeat,
                                  Read&& read) {
  std::vector<NoteEvent> notes;
  // A chord has several entries here. Indices stay valid when notes grows, where pointers might
  // not. It starts empty for each bar, so a hold cannot reach back into the bar before.
  std::vector<std::size_t> sounding;  // indices into notes of the step being held
  double beat = startBeat;
  for (std::string_view token : splitWords(bar)) {
    if (token == "-") {
      if (sounding.empty()) throw std::invalid_argument("a hold with nothing to hold");
      for (std::size_t index : sounding) notes[index].beats += stepBeats;
    } else if (token == ".") {
      sounding.clear();
    } else {
      sounding.clear();
      const float velocity = velocityMark(token);
      for (int pitch : read(token)) {
        sounding.push_back(notes.size());
        notes.push_back({beat, stepBeats, pitch, velocity});
      }
    }
    beat += stepBeats;
  }
  return notes;
}

}  // namespace

std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t\n", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

std::vector<NoteEvent> parseMelody(std::string_view bar, double stepBeats, double startBeat) {
  return parseSteps(bar, stepBeats, startBeat,
                    [](std::string_view token) { return std::vector<int>{parseNote(token)}; });
}

std::vector<NoteEvent> parseChordSteps(std::string_view bar, const Chord& chord, int lowest,
                                       Voicing voicing, double stepBeats, double startBeat) {
  return parseSteps(bar, stepBeats, startBeat, [&](std::string_view token) {
    std::vector<int> pitches;
    std::size_t at = 0;
    // Running while at equals the size gives a trailing plus its own empty degree, which throws:
    // for "3+" the second turn starts at 2. For "3+5" at ends at 4, past the size of 3.
    while (at <= token.size()) {
      const std::size_t plus = std::min(token.find('+', at), token.size());
      const std::string degree(token.substr(at, plus - at));
      if (degree.empty() || degree.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("not a chord degree: " + std::string(token));
      pitches.push_back(chordTone(chord, std::stoi(degree), lowest, voicing));
      at = plus + 1;
    }
    return pitches;
  });
}

std::vector<NoteEvent> parseHits(std::string_view bar, double stepBeats, double startBeat) {
  std::vector<NoteEvent> hits;
  double beat = startBeat;
  for (char mark : bar) {
    // Skipped before the beat moves on, so spaces can group marks without taking time.
    if (mark == ' ') continue;
    float velocity = 0.0f;
    if (mark == 'X')
      velocity = kAccent;
    else if (mark == 'x')
      velocity = kNormal;
    else if (mark == 'o')
      velocity = kSoft;
    else if (mark >= '1' && mark <= '9')
      velocity = static_cast<float>(mark - '0') / 10.0f;
    else if (mark != '.')
      throw std::invalid_argument(std::string("not a drum mark: ") + mark);
    // A "." leaves the velocity at zero: it adds no hit but still takes up its step.
    if (velocity > 0.0f) hits.push_back({beat, stepBeats, 0, velocity});
    beat += stepBeats;
  }
  return hits;
}

}  // namespace audio
