/*
 * Renders single notes by evaluating a small synthesiser patch once per sample. playNote picks a
 * patch by instrument; the patch sets up its oscillators, filters and noise as locals and passes
 * voiced a lambda that captures them by reference. voiced sizes the buffer, calls the lambda for
 * each sample in time order, applies velocity and fades the end. Since those locals are created
 * afresh for each note, notes share no state and can be rendered in any order.
 */
#include "instruments.hpp"

#include <algorithm>
#include <cmath>

#include "synth.hpp"

namespace audio {

namespace {

// The voice is called exactly once per sample with rising time. Oscillators and filters inside it
// advance on each call, so skipping or repeating a call would shift their pitch or phase.
template <typename Voice>
Mono voiced(double seconds, float velocity, Voice&& voice) {
  Mono out(samplesFor(seconds));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = velocity * static_cast<float>(voice(secondsAt(i)));
  // Every note ends on a short fade, whatever its envelope did.
  fadeEdges(out, 0.0, 0.008);
  return out;
}

// Gentle vibrato that eases in once a note has been held a moment.
double vibrato(double t, double delay, double rateHz, double depth) {
  // The depth ramps up over 0.2 s after the delay: with a delay of 0.18 s it is zero until then,
  // half at 0.28 s and full from 0.38 s.
  const double easeIn = std::clamp((t - delay) / 0.2, 0.0, 1.0);
  return 1.0 + depth * easeIn * std::sin(2.0 * kPi * rateHz * t);
}

// Drums use fixed lengths and ignore the note's pitch and held time; only velocity and, where
// there is noise, the seed matter. Here the pitch falls towards 48 Hz under a very short burst of
// filtered noise that marks the attack.
Mono kick(const NoteToPlay& note) {
  Rng rng(note.seed);
  Oscillator body(Wave::Sine);
  OnePole click;
  return voiced(0.4, note.velocity, [&](double t) {
    const double hz = 48.0 + 120.0 * expDecay(t, 0.035);
    const double boom = softClip(1.6f * body.next(hz)) * strike(t, 0.001, 0.2);
    return 0.8 * boom +
           0.3 * click.low(static_cast<float>(rng.bipolar()), 3000.0) * strike(t, 0.0003, 0.003);
  });
}

Mono snare(const NoteToPlay& note) {
  Rng rng(note.seed);
  Oscillator tone(Wave::Sine);
  Svf rattle;
  return voiced(0.3, note.velocity, [&](double t) {
    const double drum = tone.next(glide(240.0, 180.0, t, 0.03)) * strike(t, 0.001, 0.05);
    // One filter step yields both the band and the high output. Calling process twice would
    // advance the filter and the noise twice per sample.
    const auto wires = rattle.process(static_cast<float>(rng.bipolar()), 3500.0, 0.6);
    return 0.5 * drum + 0.8 * (wires.band + 0.4 * wires.high) * strike(t, 0.001, 0.11);
  });
}

// Six detuned squares through a high band: the classic metallic hi-hat.
Mono hat(const NoteToPlay& note, double decay, double seconds) {
  // Despite the name these are used as frequencies: the factor 1.7 below puts them between about
  // 349 and 1360 Hz. They are not multiples of one another, which keeps the sound from having a
  // clear pitch.
  constexpr double kRatios[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
  Rng rng(note.seed);
  Oscillator metal[] = {Oscillator(Wave::Square),      Oscillator(Wave::Square, 0.3),
                        Oscillator(Wave::Square, 0.6), Oscillator(Wave::Square, 0.1),
                        Oscillator(Wave::Square, 0.8), Oscillator(Wave::Square, 0.45)};
  Svf band;
  Svf high;
  return voiced(seconds, note.velocity, [&](double t) {
    double ring = 0.0;
    for (int i = 0; i < 6; ++i) ring += metal[i].next(kRatios[i] * 1.7);
    // Dividing by the number of oscillators keeps their sum at the level of one, so the noise
    // stays in proportion.
    const double mix = ring / 6.0 + 0.5 * rng.bipolar();
    const float shaped = band.band(static_cast<float>(mix), 10000.0, 0.9);
    return 4.0 * high.high(shaped, 7000.0) * strike(t, 0.0005, decay);
  });
}

Mono bass(const NoteToPlay& note) {
  constexpr Adsr kShape{0.003, 0.12, 0.6, 0.04};
  const double hz = midiToHz(note.pitch);
  Oscillator saw(Wave::Saw);
  Oscillator square(Wave::Square, 0.25);
  Oscillator sub(Wave::Sine);
  Svf filter;
  return voiced(kShape.length(note.heldSeconds), note.velocity, [&](double t) {
    // Velocity also scales the filter sweep, so harder notes are brighter as well as louder: at
    // velocity 0.5 the sweep adds at most 1100 Hz to the base of 180 rather than 2200.
    const double cutoff = 180.0 + 2200.0 * expDecay(t, 0.07) * note.velocity;
    const double raw = 0.5 * saw.next(hz) + 0.35 * square.next(hz * 1.003);
    // The sub oscillator bypasses the filter, so the fundamental stays steady while the cutoff
    // moves.
    return (filter.low(static_cast<float>(raw), cutoff, 1.1) + 0.4 * sub.next(hz)) *
           kShape.at(t, note.heldSeconds);
  });
}

Mono lead(const NoteToPlay& note) {
  constexpr Adsr kShape{0.006, 0.15, 0.75, 0.09};
  const double hz = midiToHz(note.pitch);
  Oscillator narrow(Wave::Square, 0.0, 0.3);
  Oscillator wide(Wave::Square, 0.25, 0.5);
  Svf filter;
  return voiced(kShape.length(note.heldSeconds), note.velocity, [&](double t) {
    // A depth of 0.004 swings a 440 Hz note by about 1.8 Hz either way. Both oscillators follow
    // the same moving pitch, so the slight detuning between them stays constant in ratio.
    const double pitch = hz * vibrato(t, 0.18, 5.5, 0.004);
    const double raw = 0.5 * narrow.next(pitch) + 0.4 * wide.next(pitch * 1.004);
    const double cutoff = 2800.0 + 2500.0 * expDecay(t, 0.1);
    return filter.low(static_cast<float>(raw), cutoff, 0.9) * kShape.at(t, note.heldSeconds);
  });
}

Mono arp(const NoteToPlay& note) {
  const double hz = midiToHz(note.pitch);
  // The sustain level is zero, so a note dies away after its decay even while it is still held.
  const Adsr gate{0.002, 0.12, 0.0, 0.06};
  Oscillator square(Wave::Square, 0.0, 0.25);
  Oscillator saw(Wave::Saw, 0.5);
  Svf filter;
  return voiced(gate.length(note.heldSeconds), note.velocity, [&](double t) {
    const double raw = 0.5 * square.next(hz) + 0.3 * saw.next(hz);
    const double cutoff = 600.0 + 4000.0 * expDecay(t, 0.05);
    return filter.low(static_cast<float>(raw), cutoff) * gate.at(t, note.heldSeconds);
  });
}

Mono pad(const NoteToPlay& note) {
  constexpr Adsr kShape{0.25, 0.5, 0.8, 0.4};
  const double hz = midiToHz(note.pitch);
  Oscillator voices[] = {Oscillator(Wave::Saw), Oscillator(Wave::Saw, 0.33),
                         Oscillator(Wave::Saw, 0.67)};
  constexpr double kDetune[] = {0.9954, 1.0, 1.0046};  // about eight cents either way
  Svf filter;
  return voiced(kShape.length(note.heldSeconds), note.velocity, [&](double t) {
    double raw = 0.0;
    // Dividing by three keeps the stacked saws at the level of one.
    for (int v = 0; v < 3; ++v) raw += voices[v].next(hz * kDetune[v]) / 3.0;
    return filter.low(static_cast<float>(raw), 1400.0, 0.7) * kShape.at(t, note.heldSeconds);
  });
}

// A plain falling sine with no noise, so the seed has no effect here.
Mono softKick(const NoteToPlay& note) {
  Oscillator body(Wave::Sine);
  return voiced(0.35, note.velocity, [&](double t) {
    return body.next(45.0 + 70.0 * expDecay(t, 0.04)) * strike(t, 0.002, 0.16);
  });
}

Mono brush(const NoteToPlay& note) {
  Rng rng(note.seed);
  Svf sweep;
  Oscillator rim(Wave::Sine);
  Oscillator shell(Wave::Sine);
  return voiced(0.3, note.velocity, [&](double t) {
    // The slower 6 ms attack on the noise makes it a sweep rather than a hit; the two quiet sines
    // below supply the tap.
    const double swish =
        sweep.band(static_cast<float>(rng.bipolar()), 2200.0, 0.5) * strike(t, 0.006, 0.09);
    const double knock = 0.05 * rim.next(1700.0) * strike(t, 0.001, 0.008) +
                         0.15 * shell.next(200.0) * strike(t, 0.002, 0.04);
    return 3.0 * (0.9 * swish + knock);
  });
}

Mono shaker(const NoteToPlay& note) {
  Rng rng(note.seed);
  Svf high;
  Svf band;
  return voiced(0.1, note.velocity, [&](double t) {
    // The noise is thinned by a high-pass before the band filter, and the 10 ms rise softens the
    // start.
    const float grains = high.high(static_cast<float>(rng.bipolar()), 5000.0);
    return 3.0 * band.band(grains, 8000.0, 0.8) * strike(t, 0.01, 0.03);
  });
}

Mono softBass(const NoteToPlay& note) {
  constexpr Adsr kShape{0.01, 0.3, 0.7, 0.08};
  const double hz = midiToHz(note.pitch);
  Oscillator sine(Wave::Sine);
  Oscillator triangle(Wave::Triangle);
  Oscillator saw(Wave::Saw);
  Svf filter;
  return voiced(kShape.length(note.heldSeconds), note.velocity, [&](double t) {
    // A little filtered saw gives the round bass enough overtones for small speakers.
    const double body = sine.next(hz) + 0.3 * triangle.next(hz);
    const double edge = filter.low(saw.next(hz), 600.0);
    return (0.8 * body + 0.3 * edge) * kShape.at(t, note.heldSeconds);
  });
}

// An FM electric piano: a mellow 1:1 body and a short bright tine.
Mono keys(const NoteToPlay& note) {
  constexpr double kRelease = 0.25;
  const double hz = midiToHz(note.pitch);
  FmOperator body(1.0);
  FmOperator tine(14.0);
  const double held = note.heldSeconds;
  // The buffer is exactly the held time plus the release, so the release curve below reaches zero
  // at its end.
  return voiced(held + kRelease, note.velocity, [&](double t) {
    // Velocity scales the modulation too, so a soft note is mellower, not just quieter.
    const double warm = body.next(hz, (1.6 * expDecay(t, 0.5) + 0.15) * note.velocity);
    const double bell = tine.next(hz, 0.8 * expDecay(t, 0.02)) * expDecay(t, 0.25);
    // Half a cosine takes the level from 1 at key-up through 0.5 after 0.125 s to 0 after 0.25 s,
    // with no jump at either end.
    const double release = t < held ? 1.0 : 0.5 + 0.5 * std::cos(kPi * (t - held) / kRelease);
    return (warm + 0.3 * bell) * strike(t, 0.002, 1.4) * release;
  });
}

// A breathy, ocarina-like voice for the title tune.
Mono flute(const NoteToPlay& note) {
  constexpr Adsr kShape{0.04, 0.2, 0.85, 0.14};
  const double hz = midiToHz(note.pitch);
  Oscillator first(Wave::Sine);
  Oscillator second(Wave::Sine);
  Oscillator third(Wave::Sine);
  Rng rng(note.seed);
  Svf breath;
  return voiced(kShape.length(note.heldSeconds), note.velocity, [&](double t) {
    const double pitch = hz * vibrato(t, 0.25, 5.0, 0.005);
    const double tone =
        first.next(pitch) + 0.2 * second.next(2.0 * pitch) + 0.08 * third.next(3.0 * pitch);
    // The noise is centred an octave above the note, so the breath follows the tune; it is
    // strongest at the onset and settles towards half.
    const double air = breath.band(static_cast<float>(rng.bipolar()), 2.0 * hz, 4.0) *
                       (0.5 + 0.5 * expDecay(t, 0.08));
    return (tone + 0.25 * air) * kShape.at(t, note.heldSeconds);
  });
}

Mono mallet(const NoteToPlay& note) {
  const double hz = midiToHz(note.pitch);
  // Held time only sets how long the buffer is, up to a cap: 0.5 s held gives 0.8 s, and anything
  // from 0.9 s on gives 1.2 s. The strike's own decay shapes the sound.
  const double ring = std::min(note.heldSeconds + 0.3, 1.2);
  FmOperator bar(4.0);
  return voiced(ring, note.velocity, [&](double t) {
    return bar.next(hz, 1.2 * expDecay(t, 0.02)) * strike(t, 0.001, 0.35);
  });
}

}  // namespace

Mono playNote(Instrument instrument, const NoteToPlay& note) {
  switch (instrument) {
    case Instrument::Kick:
      return kick(note);
    case Instrument::Snare:
      return snare(note);
    // Both hats share one patch and differ in decay and buffer length.
    case Instrument::ClosedHat:
      return hat(note, 0.02, 0.08);
    case Instrument::OpenHat:
      return hat(note, 0.12, 0.35);
    case Instrument::Bass:
      return bass(note);
    case Instrument::Lead:
      return lead(note);
    case Instrument::Arp:
      return arp(note);
    case Instrument::Pad:
      return pad(note);
    case Instrument::SoftKick:
      return softKick(note);
    case Instrument::Brush:
      return brush(note);
    case Instrument::Shaker:
      return shaker(note);
    case Instrument::SoftBass:
      return softBass(note);
    case Instrument::Keys:
      return keys(note);
    case Instrument::Flute:
      return flute(note);
    case Instrument::Mallet:
      return mallet(note);
  }
  // Reached only by a value outside the enumerators, which gives an empty buffer. Leaving out a
  // default case lets compilers warn when a new instrument has no entry above.
  return {};
}

}  // namespace audio
