// Plays a song's parts into one seamless stereo loop.
#pragma once

#include <deque>
#include <vector>

#include "buffer.hpp"
#include "instruments.hpp"
#include "score.hpp"

namespace audio {

struct Part {
  Instrument instrument;
  std::vector<NoteEvent> notes;
  float gain = 1.0f;
  float pan = 0.0f;  // -1 left .. +1 right
  float delaySend = 0.0f;
  float reverbSend = 0.0f;
  double gate = 1.0;  // how much of each written length is held
};

struct Song {
  double bpm = 120.0;
  int bars = 32;
  int beatsPerBar = 4;
  double swing = 0.5;  // where the off-beat eighth lands in its beat; 0.5 is straight
  double delayBeats = 0.75;
  double delayFeedback = 0.3;
  double reverbRoom = 0.8;
  double reverbDamping = 0.3;
  double peakDb = -8.0;
  std::deque<Part> parts;  // a deque, so a part being written stays put as others are added

  double beatSeconds() const { return 60.0 / bpm; }
  double loopSeconds() const { return bars * beatsPerBar * beatSeconds(); }
};

// The beat, moved by the song's swing.
double swungBeat(double beat, double swing);

// One part alone, dry, as a loop of `frames` samples; `partIndex` seeds its noise.
Stereo playPart(const Song& song, const Part& part, std::size_t partIndex, std::size_t frames);

// The whole song, `loopSeconds()` long; its last sample runs into its first.
Stereo renderSong(const Song& song);

}  // namespace audio
