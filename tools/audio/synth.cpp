/*
 * Computes sound one sample or one envelope value at a time. Noise, oscillators, FM and filters
 * keep state between calls, so each voice needs its own objects, called once per sample;
 * envelopes, glides and conversions depend on their arguments alone. Oscillators return the value
 * at the current phase and then advance it.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>

#include "buffer.hpp"

namespace audio {

std::uint64_t Rng::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::uniform() {
  // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and 1 is never
  // reached.
  return static_cast<double>(next() >> 11) * 0x1.0p-53;
}
double Rng::bipolar() {
  return 2.0 * uniform() - 1.0;
}

namespace {

// The polyBLEP residual that rounds off a step at phase 0 of width `dt`.
double polyBlep(double phase, double dt) {
  if (phase < dt) {
    const double x = phase / dt;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - dt) {
    const double x = (phase - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double wrap(double phase) {
  return phase - std::floor(phase);
}

}  // namespace

float Oscillator::next(double hz) {
  // A negative frequency holds the phase still. With dt at 0 polyBlep takes neither branch, so it
  // does not divide by zero.
  const double dt = std::clamp(hz / kSampleRate, 0.0, 0.5);
  double value = 0.0;
  switch (wave_) {
    case Wave::Sine:
      value = std::sin(2.0 * kPi * phase_);
      break;
    case Wave::Triangle:
      value = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
      break;
    case Wave::Saw:
      // Subtracted because the saw falls at the wrap: at phase 0 the residual is -1, which lifts
      // the saw's -1 to 0.
      value = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
      break;
    case Wave::Square:
      // The rise at phase 0 adds a residual and the fall at width_ subtracts one, its phase
      // shifted so that this edge sits at 0.
      value = (phase_ < width_ ? 1.0 : -1.0) + polyBlep(phase_, dt) -
              polyBlep(wrap(phase_ - width_ + 1.0), dt);
      break;
  }
  phase_ = wrap(phase_ + dt);
  return static_cast<float>(value);
}

float FmOperator::next(double hz, double index) {
  const double value = std::sin(2.0 * kPi * carrier_ + index * std::sin(2.0 * kPi * modulator_));
  carrier_ = wrap(carrier_ + hz / kSampleRate);
  modulator_ = wrap(modulator_ + ratio_ * hz / kSampleRate);
  return static_cast<float>(value);
}

double expDecay(double t, double timeConstant) {
  return t < 0.0 ? 0.0 : std::exp(-t / timeConstant);
}

double strike(double t, double attack, double timeConstant) {
  if (t < 0.0) return 0.0;
  if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
  return expDecay(t - attack, timeConstant);
}

double Adsr::at(double t, double held) const {
  auto whileHeld = [this](double time) {
    if (time < attack) return 0.5 - 0.5 * std::cos(kPi * time / attack);
    return sustain + (1.0 - sustain) * std::exp(-(time - attack) / decay);
  };
  if (t < 0.0) return 0.0;
  if (t < held) return whileHeld(t);
  // The release starts from the level reached, not from sustain: with attack 0.1 and held 0.05 it
  // falls from 0.5.
  const double since = t - held;
  if (since >= release) return 0.0;
  // A cosine release reaches zero exactly, so notes never end on a step.
  return whileHeld(held) * (0.5 + 0.5 * std::cos(kPi * since / release));
}

double glide(double from, double to, double t, double duration) {
  const double x = std::clamp(t / duration, 0.0, 1.0);
  // Equal times give equal ratios, so from must not be 0 and both ends must share a sign.
  return from * std::pow(to / from, x);
}

Svf::Outputs Svf::process(float in, double cutoffHz, double q) {
  // The tangent grows without bound towards half the sample rate, so the cutoff stops at 0.45 of
  // it.
  const double g = std::tan(kPi * std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate) / kSampleRate);
  const double k = 1.0 / q;
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = in - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(in - k * v1 - v2)};
}

float OnePole::low(float in, double cutoffHz) {
  const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate);
  state_ += a * (in - state_);
  return static_cast<float>(state_);
}

double midiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

float softClip(float x) {
  return static_cast<float>(std::tanh(x));
}

}  // namespace audio
