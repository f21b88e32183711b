#pragma once

#include <string>
#include <vector>

#include "brick.hpp"

namespace bf::levels {

// Levels need enough breakable bricks for the three stars and for a game
// worth playing.
constexpr int kStarsPerLevel = 3;
constexpr int kMinVisibleCountable = 8;

// A moving brick has to be seen to move.
constexpr int kMinSidewaysTravel = kBrickWidth;
constexpr int kMinUpDownTravel = kBrickHeight;

// A simple bot that only follows the ball must still win, so every breakable
// brick has to be reachable through passages wider than a half brick.
constexpr int kRoomyProbeSize = 60;

// Early levels leave the ground below this line free, for reaction time.
constexpr int kOpenGroundTop = 1006;

struct LevelRules {
  bool keepGroundOpen = false;
};

// Every fault found in one level's bricks, as readable lines; empty when fine.
std::vector<std::string> checkLevel(const std::vector<Brick>& bricks, const LevelRules& rules);

}  // namespace bf::levels
