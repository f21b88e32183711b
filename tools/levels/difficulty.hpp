#pragma once

#include <vector>

#include "brick.hpp"

namespace bf::levels {

// The difficulty the editor shows for a layout (shell/level_format.hpp).
double brickDifficulty(const Brick& brick);
double difficultyScore(const std::vector<Brick>& bricks);

}  // namespace bf::levels
