#pragma once

#include <string>
#include <vector>

#include "brick.hpp"

// Levels are written as small pictures on the half-brick grid: one string per
// brick row (40 px), one character per half-brick column (40 px, 20 columns).
// A brick is its legend symbol written twice ("rr"), so "..rrrr" is two bricks
// starting at the third column. '.' and ' ' are empty half-columns.
namespace bf::levels {

struct LegendEntry {
  char symbol = '.';
  BrickType type = BrickType::kSingle;
  int colour = 0;
  Effect effect = Effect::kNone;
};

constexpr LegendEntry single(char symbol, int colour, Effect effect = Effect::kNone) {
  return {symbol, BrickType::kSingle, colour, effect};
}
constexpr LegendEntry twoHit(char symbol, int colour, Effect effect = Effect::kNone) {
  return {symbol, BrickType::kDouble, colour, effect};
}
constexpr LegendEntry solid(char symbol) {
  return {symbol, BrickType::kSolid, kWhite};
}
constexpr LegendEntry portal(char symbol) {
  return {symbol, BrickType::kPortal, kWhite};
}

struct LevelLayout {
  std::string name;
  int topOffset = 0;  // half rows (20 px) between the area's top and the first row
  std::vector<std::string> rows;
};

// A world's levels share its legend, which is its palette and its mechanics.
struct World {
  std::string name;
  std::vector<LegendEntry> legend;
  std::vector<LevelLayout> levels;
};

}  // namespace bf::levels
