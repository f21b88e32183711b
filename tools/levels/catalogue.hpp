#pragma once

#include <string>
#include <vector>

#include "brick.hpp"
#include "layout.hpp"

namespace bf::levels {

struct Level {
  int number = 0;  // 1-based, the file name
  int world = 0;   // 1-based
  std::string name;
  std::vector<Brick> bricks;
  double score = 0;
};

struct Catalogue {
  std::vector<Level> levels;
  std::vector<std::string> faults;  // each prefixed with its level
};

// Reads every world's pictures into bricks and checks each level and the rise
// in difficulty across the game.
Catalogue buildCatalogue(const std::vector<World>& worlds);

}  // namespace bf::levels
