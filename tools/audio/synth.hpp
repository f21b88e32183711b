// The synthesis toolkit: a seeded noise source, oscillators that can glide,
// envelopes, filters and two-operator FM. Everything is deterministic.
#pragma once

#include <cstdint>

namespace audio {

// splitmix64: small, fast and the same on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double uniform();  // [0, 1)
  double bipolar();  // [-1, 1)
  double between(double low, double high) { return low + (high - low) * uniform(); }

 private:
  std::uint64_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square };

// A phase accumulator; the frequency may change every sample, so sweeps and
// vibrato stay continuous. Saw and square are band-limited with polyBLEP.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double startPhase = 0.0, double pulseWidth = 0.5)
      : wave_(wave), phase_(startPhase), width_(pulseWidth) {}
  float next(double hz);
  double phase() const { return phase_; }

 private:
  Wave wave_;
  double phase_;
  double width_;
};

// Two-operator FM: the modulator runs at ratio x the carrier's frequency and
// bends the carrier's phase by `index` radians at most.
class FmOperator {
 public:
  explicit FmOperator(double ratio) : ratio_(ratio) {}
  float next(double hz, double index);

 private:
  double ratio_;
  double carrier_ = 0.0;
  double modulator_ = 0.0;
};

// Envelopes, all taking the time since the note began in seconds.
double expDecay(double t, double timeConstant);
// A raised-cosine rise over `attack` seconds, then an exponential decay.
double strike(double t, double attack, double timeConstant);
// Attack, decay to sustain while held, then release after `held` seconds.
struct Adsr {
  double attack;
  double decay;
  double sustain;
  double release;
  double at(double t, double held) const;
  double length(double held) const { return held + release; }
};
// An exponential glide from `from` to `to` over `duration`, then holding.
double glide(double from, double to, double t, double duration);

// Zavalishin's trapezoidal state-variable filter: stable while the cutoff moves.
// The band output is the raw state, so it peaks at a gain of q at the cutoff.
class Svf {
 public:
  struct Outputs {
    float low;
    float band;
    float high;
  };
  Outputs process(float in, double cutoffHz, double q);
  float low(float in, double cutoffHz, double q = 0.707) { return process(in, cutoffHz, q).low; }
  float band(float in, double cutoffHz, double q) { return process(in, cutoffHz, q).band; }
  float high(float in, double cutoffHz, double q = 0.707) { return process(in, cutoffHz, q).high; }

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

class OnePole {
 public:
  float low(float in, double cutoffHz);
  float high(float in, double cutoffHz) { return in - low(in, cutoffHz); }

 private:
  double state_ = 0.0;
};

double midiToHz(double note);
float softClip(float x);

}  // namespace audio
