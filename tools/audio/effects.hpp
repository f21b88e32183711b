// The music's send effects. A looped track is processed twice over so the
// echoes and reverb that ring past the end are already there at the start.
#pragma once

#include <cstddef>
#include <vector>

#include "buffer.hpp"

namespace audio {

// A ping-pong echo with a darkening feedback path.
class PingPongDelay {
 public:
  PingPongDelay(double seconds, double feedback, double toneHz);
  void process(float& left, float& right);

 private:
  std::vector<float> left_;
  std::vector<float> right_;
  std::size_t at_ = 0;
  double feedback_;
  double tone_;
  double lowLeft_ = 0.0;
  double lowRight_ = 0.0;
};

// A small Schroeder-Moorer room: damped combs into allpasses, per channel.
class Reverb {
 public:
  Reverb(double roomSize, double damping);
  void process(float& left, float& right);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    double low = 0.0;
  };
  struct Allpass {
    std::vector<float> line;
    std::size_t at = 0;
  };
  static float run(Comb& comb, float in, double feedback, double damping);
  static float run(Allpass& allpass, float in);

  std::vector<Comb> combs_[2];
  std::vector<Allpass> allpasses_[2];
  double feedback_;
  double damping_;
};

// A DC blocker for the whole mix.
class DcBlocker {
 public:
  void process(float& left, float& right);

 private:
  double lastIn_[2] = {0.0, 0.0};
  double lastOut_[2] = {0.0, 0.0};
};

// Runs `effect` over the loop once to fill its memory, then again in place.
template <typename Effect>
void processLoop(Stereo& loop, Effect& effect) {
  for (std::size_t i = 0; i < loop.frames(); ++i) {
    float left = loop.left[i], right = loop.right[i];
    effect.process(left, right);
  }
  for (std::size_t i = 0; i < loop.frames(); ++i) effect.process(loop.left[i], loop.right[i]);
}

}  // namespace audio
