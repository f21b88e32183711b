#pragma once

#include <string_view>

#include "playfield.hpp"

namespace bf::levels {

// The numbers are the ones written to the level files.
enum class BrickType { kSingle = 0, kDouble = 1, kSolid = 2, kPortal = 3 };

enum class Effect { kNone, kLeftRight, kUpDown, kHidden };

struct Brick {
  int x = 0;
  int y = 0;
  BrickType type = BrickType::kSingle;
  int colour = 0;  // r + 256*g + 65536*b
  Effect effect = Effect::kNone;
};

// Right and bottom exclusive, so boxes that only touch do not overlap.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  Box grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

constexpr int makeColour(int r, int g, int b) {
  return r + 256 * g + 65536 * b;
}
constexpr int colourRed(int c) {
  return c & 255;
}
constexpr int colourGreen(int c) {
  return (c >> 8) & 255;
}
constexpr int colourBlue(int c) {
  return (c >> 16) & 255;
}
constexpr int kWhite = makeColour(255, 255, 255);

inline Box boxOf(const Brick& b) {
  return {b.x, b.y, b.x + kBrickWidth, b.y + kBrickHeight};
}

// Single- and double-hit bricks are the ones the ball can break; three of them
// hold the level's stars.
inline bool isBreakable(const Brick& b) {
  return b.type == BrickType::kSingle || b.type == BrickType::kDouble;
}
// A hidden brick does not count toward the win until a ball has found it.
inline bool countsTowardWin(const Brick& b) {
  return isBreakable(b) && b.effect != Effect::kHidden;
}
inline bool isMoving(const Brick& b) {
  return b.effect == Effect::kLeftRight || b.effect == Effect::kUpDown;
}

std::string_view effectCode(Effect effect);

}  // namespace bf::levels
