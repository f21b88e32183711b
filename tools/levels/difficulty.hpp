#pragma once

#include <vector>

#include "brick.hpp"

namespace bf::levels {

// The difficulty the editor shows for a layout: every brick weighs by its kind
// and effect, and the lower it stands the more it weighs.
double brickDifficulty(const Brick& brick);
double difficultyScore(const std::vector<Brick>& bricks);

}  // namespace bf::levels
