// Sample buffers and the edits every sound goes through before it is written:
// mixing, fades at the edges, DC removal and peak normalisation.
#pragma once

#include <cstddef>
#include <vector>

namespace audio {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
  Mono left;
  Mono right;
  explicit Stereo(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
  std::size_t frames() const { return left.size(); }
};

std::size_t samplesFor(double seconds);
double secondsAt(std::size_t sample);
double dbToGain(double db);
double gainToDb(double gain);

float peakOf(const Mono& samples);
float peakOf(const Stereo& samples);

// Adds source into target starting at offset, growing target when needed.
void mixInto(Mono& target, const Mono& source, std::size_t offset, float gain);
// Adds source into a loop of target.frames() samples: whatever runs past the
// end comes back in at the start, so a looped track carries its tails over.
void mixIntoLoop(Stereo& target, const Mono& source, std::size_t offset, float gain, float pan);

// Raised-cosine fades so a one-shot starts and stops at exactly zero.
void fadeEdges(Mono& samples, double fadeInSeconds, double fadeOutSeconds);
// A gentle high-pass (about 20 Hz) that takes out any DC the synthesis left.
void removeDc(Mono& samples);
void scaleBy(Mono& samples, float gain);
void normalisePeak(Mono& samples, double peakDb);
void normalisePeak(Stereo& samples, double peakDb);

}  // namespace audio
