/*
 * Works out how far a moving brick can slide before it meets a wall or another brick, and the
 * whole area it covers on the way. The range starts as wide as the walls allow and each brick in
 * the same rows or columns can only narrow it, so their order does not matter.
 */
#include "movement.hpp"

#include <algorithm>

namespace bf::levels {
namespace {

bool sharesRows(const Brick& a, const Brick& b) {
  // The comparisons are strict, so bricks whose edges merely touch share no rows and do not block
  // each other.
  return a.y < b.y + kBrickHeight && b.y < a.y + kBrickHeight;
}
bool sharesColumns(const Brick& a, const Brick& b) {
  return a.x < b.x + kBrickWidth && b.x < a.x + kBrickWidth;
}

Travel sideways(const std::vector<Brick>& bricks, std::size_t index) {
  const Brick& self = bricks[index];
  Travel t{kWallLeft, kWallRight - kBrickWidth};
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    const Brick& other = bricks[i];
    if (i == index || !sharesRows(self, other)) continue;
    // Of several bricks on the left the nearest wins, as its right edge is the largest.
    if (other.x + kBrickWidth <= self.x) t.from = std::max(t.from, other.x + kBrickWidth);
    if (other.x >= self.x + kBrickWidth) t.to = std::min(t.to, other.x - kBrickWidth);
  }
  return t;
}

// Upward the top wall is the limit; downward its top edge stops at the lowest
// grid row.
Travel upDown(const std::vector<Brick>& bricks, std::size_t index) {
  const Brick& self = bricks[index];
  Travel t{kWallTop, kMaxBrickY};
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    const Brick& other = bricks[i];
    if (i == index || !sharesColumns(self, other)) continue;
    if (other.y + kBrickHeight <= self.y) t.from = std::max(t.from, other.y + kBrickHeight);
    if (other.y >= self.y + kBrickHeight) t.to = std::min(t.to, other.y - kBrickHeight);
  }
  return t;
}

}  // namespace

Travel travelOf(const std::vector<Brick>& bricks, std::size_t index) {
  const Brick& self = bricks[index];
  switch (self.effect) {
    case Effect::kLeftRight:
      return sideways(bricks, index);
    case Effect::kUpDown:
      return upDown(bricks, index);
    default:
      return {};  // still and hidden bricks stay put
  }
}

Box sweptBox(const std::vector<Brick>& bricks, std::size_t index) {
  const Brick& self = bricks[index];
  Box box = boxOf(self);
  if (!isMoving(self)) return box;
  Travel t = travelOf(bricks, index);
  // Travel holds positions of the left edge, so the right end needs one brick width more.
  if (self.effect == Effect::kLeftRight) return {t.from, box.top, t.to + kBrickWidth, box.bottom};
  return {box.left, t.from, box.right, t.to + kBrickHeight};
}

}  // namespace bf::levels
