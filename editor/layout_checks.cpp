/*
 * Tallies a layout's problems in one pass over its bricks, then turns the tallies into lines of
 * text and the unplayable flag.
 */
#include "editor/layout_checks.hpp"

namespace bf {

namespace {

constexpr int kStarsPerLevel = 3;

bool breakable(const BrickRecord& b) {
  return b.type == 0 || b.type == 1;  // the only bricks that break or hold a star
}

std::string count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

LayoutProblems checkLayout(const std::vector<BrickRecord>& bricks, const Rect& field,
                           double brickWidth, double brickHeight) {
  int toBreak = 0, hidden = 0, above = 0, outside = 0;
  for (const BrickRecord& b : bricks) {
    if (breakable(b)) {
      ++toBreak;
      if (b.effect == BrickEffect::Hidden) ++hidden;
    }
    // The else counts a brick once: one above the top wall is not counted as outside too, even
    // past a side.
    if (b.y < field.top)
      ++above;
    else if (b.x < field.left || b.x + brickWidth > field.right || b.y + brickHeight > field.bottom)
      ++outside;
  }
  LayoutProblems out;
  if (toBreak == 0) out.lines.push_back("There is no brick the ball can break");
  // Needs toBreak > 0, since with no breakable brick both counts are 0 and would match, adding a
  // second line for the same cause.
  if (toBreak > 0 && hidden == toBreak)
    out.lines.push_back("Every brick the ball must break is hidden");
  out.unplayable = toBreak == 0 || hidden == toBreak;
  // Zero has its own line above, so this speaks for 1 or 2.
  if (toBreak > 0 && toBreak < kStarsPerLevel)
    out.lines.push_back("Only " + count(toBreak, "brick", "bricks") +
                        " can hold a star: a level has three stars");
  if (above > 0)
    out.lines.push_back(count(above, "brick stands", "bricks stand") + " above the top wall");
  if (outside > 0)
    out.lines.push_back(count(outside, "brick lies", "bricks lie") + " outside the field");
  return out;
}

}  // namespace bf
