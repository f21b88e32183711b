#include "sfx.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "synth.hpp"

namespace audio {

namespace {

constexpr double kFadeIn = 0.001;
constexpr double kFadeOut = 0.006;

// Calls `voice(t)` once per sample, in order, for `seconds`.
template <typename Voice>
Mono generate(double seconds, Voice&& voice) {
  Mono out(samplesFor(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(voice(secondsAt(i)));
  return out;
}

// `fadeOut` may be longer than the usual few milliseconds for sounds that
// ring, so their tails die away instead of being cut.
Mono finished(Mono samples, double peakDb, double fadeOut = kFadeOut) {
  removeDc(samples);
  fadeEdges(samples, kFadeIn, fadeOut);
  normalisePeak(samples, peakDb);
  return samples;
}

double dampedSine(double t, double hz, double timeConstant) {
  return std::sin(2.0 * kPi * hz * t) * expDecay(t, timeConstant);
}

// A scatter of tiny filtered clicks: the chips of a breaking brick.
Mono debris(std::uint64_t seed, int grains, double spread, double seconds) {
  Rng rng(seed);
  Mono out(samplesFor(seconds), 0.0f);
  for (int g = 0; g < grains; ++g) {
    const double at = spread * rng.uniform() * rng.uniform();  // crowded near the impact
    const double hz = rng.between(1500.0, 5000.0);
    const double decay = rng.between(0.003, 0.009);
    const double level = rng.between(0.3, 1.0) * (1.0 - at / (spread * 1.2));
    Svf filter;
    Rng grainNoise(rng.next());
    Mono grain = generate(decay * 6.0, [&](double t) {
      return filter.band(static_cast<float>(grainNoise.bipolar()), hz, 3.0) *
             strike(t, 0.0004, decay);
    });
    mixInto(out, grain, samplesFor(at), static_cast<float>(level));
  }
  out.resize(samplesFor(seconds));
  return out;
}

// A glassy bell: FM for the sparkle over a sine for the body. It rings until
// it has died away by 50 dB.
Mono chime(double hz, double ringSeconds) {
  FmOperator bell(3.5);
  Mono out = generate(ringSeconds * 5.8, [&](double t) {
    const double body = std::sin(2.0 * kPi * hz * t) + 0.25 * dampedSine(t, 2.76 * hz, 0.06);
    return (0.7 * body + 0.3 * bell.next(hz, 1.2 * expDecay(t, 0.05))) *
           strike(t, 0.0015, ringSeconds);
  });
  fadeEdges(out, 0.0, ringSeconds);
  return out;
}

}  // namespace

Mono woodHit() {
  Rng rng(0xB0C5);
  Svf knockFilter;
  Svf soften;
  Mono tock = generate(0.07, [&](double t) {
    // The struck block sags in pitch for a few milliseconds.
    const double hz = 620.0 * (1.0 + 0.04 * expDecay(t, 0.005));
    const double modes = dampedSine(t, hz, 0.012) + 0.35 * dampedSine(t, 2.57 * hz, 0.008) +
                         0.15 * dampedSine(t, 4.1 * hz, 0.005) +
                         0.30 * dampedSine(t, 0.5 * hz, 0.015);
    const double knock =
        knockFilter.band(static_cast<float>(rng.bipolar()), 1800.0, 1.2) * strike(t, 0.0005, 0.003);
    return soften.low(static_cast<float>(modes + 0.6 * knock), 5000.0);
  });
  // Soft, since it plays every time the ball bounces.
  return finished(std::move(tock), -6.0, 0.015);
}

Mono crack() {
  constexpr std::array<double, 4> kRatios{1.0, 1.52, 2.31, 2.9};
  constexpr std::array<double, 4> kLevels{0.5, 0.3, 0.2, 0.12};
  constexpr std::array<double, 4> kDecays{0.03, 0.022, 0.016, 0.012};
  Rng rng(0xC7AC);
  Svf crackle;
  Mono out = generate(0.16, [&](double t) {
    double clink = 0.0;
    for (std::size_t p = 0; p < kRatios.size(); ++p)
      clink += kLevels[p] * dampedSine(t, 2350.0 * kRatios[p], kDecays[p]);
    // Two snaps a few milliseconds apart make it sound brittle.
    const double snap = strike(t, 0.0003, 0.004) + 0.5 * strike(t - 0.006, 0.0003, 0.003);
    const double noise = crackle.high(static_cast<float>(rng.bipolar()), 2500.0);
    return clink + 0.9 * noise * snap;
  });
  return finished(std::move(out), -2.0, 0.03);
}

Mono brickHit() {
  constexpr double kLength = 0.6;
  Rng rng(0xB21C);
  Svf body;
  Mono smash = generate(kLength, [&, thump = Oscillator(Wave::Sine)](double t) mutable {
    // Driven into soft clipping so the thump has overtones a phone speaker can play.
    const double low =
        softClip(2.0f * thump.next(glide(160.0, 55.0, t, 0.08))) * strike(t, 0.001, 0.07);
    const double crash =
        body.low(static_cast<float>(rng.bipolar()), glide(7000.0, 700.0, t, 0.25)) *
        strike(t, 0.001, 0.09);
    return 0.8 * low + 0.7 * crash;
  });
  mixInto(smash, debris(0xD0B215, 14, 0.25, kLength), 0, 0.5f);
  // The sparkle: a quick rising E-major twinkle over the crash.
  constexpr std::array<double, 3> kSparkle{88.0, 95.0, 100.0};
  for (std::size_t n = 0; n < kSparkle.size(); ++n)
    mixInto(smash, chime(midiToHz(kSparkle[n]), 0.08), samplesFor(0.02 + 0.05 * n), 0.22f);
  smash.resize(samplesFor(kLength));
  return finished(std::move(smash), -1.5, 0.05);
}

Mono brickHit2() {
  constexpr double kLength = 0.28;
  Rng rng(0xB21D);
  Svf burst;
  Mono pop = generate(kLength, [&, tone = Oscillator(Wave::Sine)](double t) mutable {
    const double thud = tone.next(glide(520.0, 180.0, t, 0.05)) * strike(t, 0.0008, 0.03);
    const double puff =
        burst.band(static_cast<float>(rng.bipolar()), glide(3500.0, 1200.0, t, 0.12), 0.9) *
        strike(t, 0.0005, 0.035);
    return 0.8 * thud + 0.9 * puff;
  });
  mixInto(pop, debris(0xD0B216, 6, 0.12, kLength), 0, 0.4f);
  mixInto(pop, chime(midiToHz(93.0), 0.04), samplesFor(0.01), 0.1f);
  pop.resize(samplesFor(kLength));
  return finished(std::move(pop), -2.5, 0.03);
}

Mono starSfx() {
  constexpr double kLength = 1.1;
  // C major rising to the E above the octave.
  constexpr std::array<double, 5> kArpeggio{84.0, 88.0, 91.0, 96.0, 100.0};
  Mono out(samplesFor(kLength), 0.0f);
  for (std::size_t n = 0; n < kArpeggio.size(); ++n) {
    const double ring = 0.1 + 0.03 * n;  // the top notes ring on
    mixInto(out, chime(midiToHz(kArpeggio[n]), ring), samplesFor(0.055 * n), 0.35f);
  }
  // Fairy dust: a high, fluttering band of noise behind the notes.
  Rng rng(0x57A2);
  Svf air;
  Mono glitter = generate(kLength, [&](double t) {
    const double flutter = 0.6 + 0.4 * std::sin(2.0 * kPi * 23.0 * t);
    return air.band(static_cast<float>(rng.bipolar()), 11000.0, 2.0) * flutter *
           strike(t - 0.1, 0.08, 0.15);
  });
  mixInto(out, glitter, 0, 0.05f);
  out.resize(samplesFor(kLength));
  return finished(std::move(out), -2.0, 0.2);
}

Mono jumpSfx() {
  constexpr Adsr kShape{0.005, 0.1, 0.6, 0.12};
  Rng rng(0x1A3B);
  Svf tone;
  Svf whoosh;
  Oscillator square(Wave::Square);
  Oscillator triangle(Wave::Triangle);
  Mono out = generate(0.38, [&](double t) {
    // The boing: a springy wobble on a rising pitch.
    const double wobble = 1.0 + 0.06 * std::sin(2.0 * kPi * 18.0 * t) * expDecay(t, 0.15);
    const double hz = glide(220.0, 880.0, t, 0.28) * wobble;
    const double voice = 0.5 * tone.low(square.next(hz), 4.0 * hz) + 0.6 * triangle.next(hz);
    const double air =
        whoosh.band(static_cast<float>(rng.bipolar()), glide(600.0, 4000.0, t, 0.3), 1.5) *
        std::sin(kPi * std::min(1.0, t / 0.35));
    return voice * kShape.at(t, 0.24) + 0.25 * air;
  });
  return finished(std::move(out), -3.0);
}

Mono fallSfx() {
  constexpr Adsr kShape{0.005, 0.2, 0.7, 0.1};
  Svf tone;
  Oscillator saw(Wave::Saw);
  Mono out = generate(0.48, [&](double t) {
    const double hz = glide(880.0, 150.0, t, 0.42);
    const double wah = 0.65 + 0.35 * std::cos(2.0 * kPi * 11.0 * t);
    return tone.low(saw.next(hz), 3.0 * hz, 1.4) * wah * kShape.at(t, 0.38);
  });
  return finished(std::move(out), -3.0);
}

Mono laser() {
  constexpr Adsr kShape{0.001, 0.04, 0.35, 0.04};
  FmOperator zap(0.5);
  Svf soften;
  Mono out = generate(0.13, [&](double t) {
    const double hz = glide(1800.0, 320.0, t, 0.11);
    const double index = 3.0 * expDecay(t, 0.04) + 0.5;
    // Low-passed so a shot every half second never grates.
    return soften.low(zap.next(hz, index), 5000.0) * kShape.at(t, 0.09);
  });
  return finished(std::move(out), -5.0);
}

Mono menuClick() {
  Rng rng(0xC11C);
  Svf tick;
  Oscillator blip(Wave::Sine);
  Mono out = generate(0.035, [&](double t) {
    const double pop = blip.next(glide(1500.0, 900.0, t, 0.012)) * strike(t, 0.0005, 0.006);
    const double snap =
        tick.band(static_cast<float>(rng.bipolar()), 4000.0, 1.0) * strike(t, 0.0002, 0.0015);
    return pop + 0.3 * snap;
  });
  return finished(std::move(out), -6.0);
}

Mono hitHeavy() {
  constexpr double kLength = 0.9;
  Rng rng(0x4EA7);
  Svf rumble;
  Oscillator thump(Wave::Sine);
  Oscillator sub(Wave::Triangle);
  Mono out = generate(kLength, [&](double t) {
    const double drum =
        softClip(2.5f * thump.next(glide(110.0, 42.0, t, 0.12))) * strike(t, 0.002, 0.16) +
        0.25 * sub.next(glide(55.0, 40.0, t, 0.2)) * strike(t, 0.004, 0.2);
    const double impact =
        rumble.low(static_cast<float>(rng.bipolar()), 400.0) * strike(t, 0.001, 0.03);
    return drum + 0.3 * impact;
  });
  // The shimmer: a C-major cluster of beating pairs that swells after the hit.
  constexpr std::array<double, 4> kShimmer{2093.0, 2637.0, 3136.0, 4186.0};
  Mono shimmer = generate(kLength, [&](double t) {
    double sum = 0.0;
    for (double hz : kShimmer)
      sum += std::sin(2.0 * kPi * (hz - 3.0) * t) + std::sin(2.0 * kPi * (hz + 3.0) * t);
    return sum * strike(t - 0.03, 0.06, 0.18);
  });
  mixInto(out, shimmer, 0, 0.1f);
  // Several can open at once, so it leaves them headroom.
  return finished(std::move(out), -5.0, 0.2);
}

std::span<const SoundEffect> soundEffects() {
  static constexpr std::array<SoundEffect, 10> kSounds{{
      {"wood_hit", woodHit, 0.08},
      {"crack", crack, 0.2},
      {"brick_hit", brickHit, 0.7},
      {"brick_hit2", brickHit2, 0.35},
      {"star_sfx", starSfx, 1.2},
      {"jump_sfx", jumpSfx, 0.45},
      {"fall_sfx", fallSfx, 0.55},
      {"laser", laser, 0.15},
      {"menu_click", menuClick, 0.05},
      {"hit_heavy", hitHeavy, 1.0},
  }};
  return kSounds;
}

}  // namespace audio
