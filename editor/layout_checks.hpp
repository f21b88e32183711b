#pragma once

#include <string>
#include <vector>

#include "engine/rect.hpp"
#include "shell/level_format.hpp"

namespace bf {

// What the editor finds wrong with a layout before it is saved or played,
// in plain words for the player.
struct LayoutProblems {
  std::vector<std::string> lines;
  // Play would end at once: nothing the ball can break, or all of it hidden.
  bool unplayable = false;
};

// `field` is where bricks may stand; its top is the play field's top wall.
LayoutProblems checkLayout(const std::vector<BrickRecord>& bricks, const Rect& field,
                           double brickWidth, double brickHeight);

}  // namespace bf
