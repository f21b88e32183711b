#pragma once

#include <cstdint>
#include <string>

namespace bf {

enum class Bot { Perfect, Casual };

// One play of one level by one bot, from the first frame of play.
struct Attempt {
  bool won = false;
  long frames = 0;  // to the win, or to the end of play
  int stars = 0;
  long longestPocket = 0;  // frames without the ball touching the bat or a brick
  long dryFrames = 0;      // frames in stretches of over 10 s without a broken brick
};

struct LevelRun {
  std::string assetsDir;
  int level = 1;
  int seed = 1;
  Bot bot = Bot::Perfect;
  long frameLimit = 36000;
};

// Plays it in a data directory of its own; the same run plays the same game.
Attempt playLevel(const LevelRun& run);

}  // namespace bf
