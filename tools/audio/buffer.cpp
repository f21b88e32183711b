/*
 * Holds the arithmetic on sample buffers: conversions between seconds, samples, decibels and gain,
 * two ways of mixing, and edits that change a buffer in place. Mixing never limits the sum, so
 * levels can pass 1 until normalisePeak scales them back.
 */
#include "buffer.hpp"

#include <algorithm>
#include <cmath>

namespace audio {

std::size_t samplesFor(double seconds) {
  // Negative times count as zero, and the rest round to the nearest sample: 0.01 s is 441.
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double secondsAt(std::size_t sample) {
  return static_cast<double>(sample) / kSampleRate;
}
double dbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}
double gainToDb(double gain) {
  // Zero has no logarithm, so -200 dB stands for silence.
  return gain > 0.0 ? 20.0 * std::log10(gain) : -200.0;
}

float peakOf(const Mono& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

float peakOf(const Stereo& samples) {
  return std::max(peakOf(samples.left), peakOf(samples.right));
}

void mixInto(Mono& target, const Mono& source, std::size_t offset, float gain) {
  // The target only ever grows, and the new samples start at zero, so adding to them is sound.
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
  for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

void mixIntoLoop(Stereo& target, const Mono& source, std::size_t offset, float gain, float pan) {
  const std::size_t length = target.frames();
  if (length == 0) return;
  // Equal-power panning: pan -1 is hard left, +1 hard right.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
  // The factor of root two makes the centre neutral: pan 0 gives both sides a gain of 1, while
  // hard left gives 1.41 and 0.
  const float leftGain = gain * static_cast<float>(std::cos(angle) * std::sqrt(2.0));
  const float rightGain = gain * static_cast<float>(std::sin(angle) * std::sqrt(2.0));
  for (std::size_t i = 0; i < source.size(); ++i) {
    // In a loop of 100 samples, a source at offset 90 puts its sample 15 at position 5. A source
    // longer than the loop goes round again and adds to itself.
    const std::size_t at = (offset + i) % length;
    target.left[at] += leftGain * source[i];
    target.right[at] += rightGain * source[i];
  }
}

void fadeEdges(Mono& samples, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t count = samples.size();
  const std::size_t fadeIn = std::min(count, samplesFor(fadeInSeconds));
  const std::size_t fadeOut = std::min(count, samplesFor(fadeOutSeconds));
  // The first factor is exactly 0 and the halfway one 0.5. Where the two fades overlap on a short
  // sound, their factors multiply.
  for (std::size_t i = 0; i < fadeIn; ++i)
    samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeIn));
  for (std::size_t i = 0; i < fadeOut; ++i)
    samples[count - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeOut));
}

void removeDc(Mono& samples) {
  // Two passes of a one-pole DC blocker, forwards then backwards, so the
  // filter adds no phase shift to the attack of the sound.
  const double pole = 1.0 - 2.0 * kPi * 20.0 / kSampleRate;
  auto pass = [pole](auto begin, auto end) {
    double lastIn = 0.0, lastOut = 0.0;
    for (auto it = begin; it != end; ++it) {
      const double out = *it - lastIn + pole * lastOut;
      // The unfiltered input has to be kept before the sample is overwritten, since the next step
      // subtracts it.
      lastIn = *it;
      lastOut = out;
      *it = static_cast<float>(out);
    }
  };
  pass(samples.begin(), samples.end());
  pass(samples.rbegin(), samples.rend());
}

void scaleBy(Mono& samples, float gain) {
  for (float& s : samples) s *= gain;
}

void normalisePeak(Mono& samples, double peakDb) {
  // Silence is left as it is, because no gain could bring it to the wanted peak.
  const float peak = peakOf(samples);
  if (peak > 0.0f) scaleBy(samples, static_cast<float>(dbToGain(peakDb) / peak));
}

void normalisePeak(Stereo& samples, double peakDb) {
  const float peak = peakOf(samples);
  if (peak <= 0.0f) return;
  // One gain for both sides, taken from the louder, keeps the stereo balance.
  const auto gain = static_cast<float>(dbToGain(peakDb) / peak);
  scaleBy(samples.left, gain);
  scaleBy(samples.right, gain);
}

}  // namespace audio
