#pragma once

#include <cstdint>
#include <vector>

#include "engine/rect.hpp"
#include "play/rect_grid.hpp"

namespace bf {

class Screen;

// A fixed mixing of bits: the bot's only source of variety, the same in
// every run.
std::uint64_t botMix(std::uint64_t v);

// The autoplay bot's aim: plays a ball's flight forward, without its small
// random turns, to find a bat offset that sends it into a brick to win.
class AimPlanner {
 public:
  explicit AimPlanner(const Screen& screen);

  // The offset of the bat from a ball landing at x whose path first meets a
  // breakable brick soonest; `variety` breaks near ties so that the bot does
  // not repeat a failing shot for ever. Returns false when no offset does.
  bool bestOffset(double landingX, double halfWidth, std::uint64_t variety, double& offset) const;

 private:
  // Unit steps until the ball, leaving (x, y) in direction (dx, dy), first
  // meets a breakable brick (a portal counts, for more); a large number if
  // it comes back down first.
  int stepsToTarget(double x, double y, double dx, double dy) const;
  // Whether the ball at (x, y) meets a solid; `found` tells a brick to
  // break or a portal from a wall.
  bool blocked(double x, double y, int& found) const;

  RectGrid walls_;    // what the ball bounces off
  RectGrid targets_;  // bricks it can break
  RectGrid portals_;
};

}  // namespace bf
