#pragma once

#include <cstdint>
#include <map>

#include "engine/random.hpp"

namespace bf {

class Powerup;
class Runtime;
struct InputState;

// The autoplay bot played as a casual player would: it sees a change of the
// ball's course only after a reaction time, places the bat with a bounded
// error (now and then a lapse, a misjudged landing that may miss the ball),
// and goes for only some of the power-ups. Seeded, so a run repeats.
class CasualAutoplay {
 public:
  static constexpr int kReactionMin = 9;           // frames: 150 ms
  static constexpr int kReactionMax = 15;          // 250 ms
  static constexpr double kPlacementError = 0.25;  // of the bat's half-width, either way
  static constexpr double kLapseChance = 0.02;     // of a ball's course
  static constexpr double kLapseError = 200;       // pixels either way, at most
  static constexpr double kCatchChance = 0.6;      // of going for a power-up at all

  explicit CasualAutoplay(std::uint64_t seed) : random_(seed) {}

  void operator()(Runtime& runtime, InputState& input);

 private:
  // What the player has taken in of the ball coming down: which one, and
  // which way it goes.
  struct Course {
    std::uint64_t ball = 0;
    int dx = 0, dy = 0;
    bool operator==(const Course&) const = default;
  };
  struct Wish {
    bool wanted = false;
    long seenAt = 0;
  };

  bool wants(const Powerup& powerup, long frame);

  Random random_;
  Course course_;
  long reactAt_ = 0;  // the frame from which the latest course is acted on
  double error_ = 0;  // pixels, drawn afresh for every course
  double pointerX_ = 480;
  std::map<std::uint64_t, Wish> wishes_;  // by power-up serial
};

}  // namespace bf
