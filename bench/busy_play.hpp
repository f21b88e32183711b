#pragma once

#include <memory>
#include <string>

#include "bench_game.hpp"

namespace bf {

// The shipped level with the most bricks (records in levels/*.dat).
int densestShippedLevel(const std::string& assetsDir);

// A level in full play: three balls at top speed, the lasers firing and at
// least 300 live particles. Between frames, untimed, it tops the scene up so
// that every timed frame carries the same load: balls back to three, the
// power-ups renewed, particles topped up, and the level built afresh once a
// fifth of its bricks have gone. A level that ends all the same (every ball
// lost at once) starts again in a new game.
class BusyPlay {
 public:
  static constexpr int kBalls = 3;
  static constexpr int kMinParticles = 320;
  static constexpr int kWarmUpFrames = 240;

  BusyPlay(Canvas& canvas, int level);

  // Before each timed frame: the scene topped up, the bot's move made.
  void prepareFrame();
  BenchGame& game() { return *game_; }
  int liveParticles() const;
  int bricks() const;
  int restarts() const { return restarts_; }

 private:
  void restart();
  bool keepBusy();
  void renewPowerups();
  void keepBalls();
  void keepParticles();

  Canvas& canvas_;
  int level_;
  std::unique_ptr<BenchGame> game_;
  int fullBricks_ = 0;
  int restarts_ = -1;
};

}  // namespace bf
