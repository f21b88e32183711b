/*
 * Renders each part dry into a loop-length buffer, then adds it to the mix and, by its send
 * levels, to shared echo and reverb buses. Each bus is processed once, after all parts are in, and
 * added back. DC removal comes before the peak is set, since it can change the peak.
 */
#include "sequencer.hpp"

#include <cmath>

#include "effects.hpp"

namespace audio {

namespace {

// The source needs at least as many frames as the target, whose length sets the count.
void addInto(Stereo& target, const Stereo& source, float gain) {
  for (std::size_t i = 0; i < target.frames(); ++i) {
    target.left[i] += gain * source.left[i];
    target.right[i] += gain * source.right[i];
  }
}

}  // namespace

Stereo playPart(const Song& song, const Part& part, std::size_t partIndex, std::size_t frames) {
  Stereo out(frames);
  for (std::size_t n = 0; n < part.notes.size(); ++n) {
    const NoteEvent& event = part.notes[n];
    const double start = swungBeat(event.beat, song.swing) * song.beatSeconds();
    const double end = swungBeat(event.beat + event.beats, song.swing) * song.beatSeconds();
    // With at most 100003 notes in a part, no two notes of a song share a seed.
    const NoteToPlay note{(end - start) * part.gate, event.pitch, event.velocity,
                          partIndex * 100003u + n};
    mixIntoLoop(out, playNote(part.instrument, note), samplesFor(start), part.gain, part.pan);
  }
  return out;
}

// Stretches the first half of a beat to swing and squeezes the second into what is left: at swing
// 0.6, 1.25 becomes 1.3, 1.5 becomes 1.6 and 1.75 becomes 1.8.
double swungBeat(double beat, double swing) {
  const double whole = std::floor(beat);
  const double within = beat - whole;
  if (within < 0.5) return whole + within * 2.0 * swing;
  return whole + swing + (within - 0.5) * 2.0 * (1.0 - swing);
}

Stereo renderSong(const Song& song) {
  const std::size_t frames = samplesFor(song.loopSeconds());
  Stereo mix(frames);
  Stereo echoes(frames);
  Stereo room(frames);
  for (std::size_t p = 0; p < song.parts.size(); ++p) {
    const Part& part = song.parts[p];
    const Stereo played = playPart(song, part, p, frames);
    addInto(mix, played, 1.0f);
    if (part.delaySend > 0.0f) addInto(echoes, played, part.delaySend);
    if (part.reverbSend > 0.0f) addInto(room, played, part.reverbSend);
  }
  PingPongDelay delay(song.delayBeats * song.beatSeconds(), song.delayFeedback, 3500.0);
  processLoop(echoes, delay);
  Reverb reverb(song.reverbRoom, song.reverbDamping);
  processLoop(room, reverb);
  addInto(mix, echoes, 1.0f);
  addInto(mix, room, 1.0f);
  DcBlocker dc;
  processLoop(mix, dc);
  normalisePeak(mix, song.peakDb);
  return mix;
}

}  // namespace audio
