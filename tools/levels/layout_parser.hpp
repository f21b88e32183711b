#pragma once

#include <string>
#include <vector>

#include "layout.hpp"

namespace bf::levels {

struct ParsedLevel {
  std::vector<Brick> bricks;
  std::vector<std::string> errors;
};

// Bricks come out row by row, left to right. The picture is only read here;
// whether the bricks fit the playfield is the checks' business.
ParsedLevel parseLayout(const LevelLayout& layout, const std::vector<LegendEntry>& legend);

}  // namespace bf::levels
