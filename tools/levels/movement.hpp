#pragma once

#include <cstddef>
#include <vector>

#include "brick.hpp"

namespace bf::levels {

// The positions a moving brick's left edge (LR) or top edge (UD) can take
// before it meets a wall or a brick that stood in its way at the start.
struct Travel {
  int from = 0;
  int to = 0;
  int length() const { return to - from; }
};

Travel travelOf(const std::vector<Brick>& bricks, std::size_t index);

// Everything a moving brick can cover along its travel; a still brick's own box.
Box sweptBox(const std::vector<Brick>& bricks, std::size_t index);

}  // namespace bf::levels
