/*
 * Finds breakable bricks that a ball-sized square cannot get next to. The playfield becomes a
 * lattice of probe positions 4 px apart; the constructor marks those that indestructible bricks
 * block, and a breadth-first flood from the bat then marks the ones reached. The flood must have
 * finished before bricks are tested against it.
 */
#include "reachability.hpp"

#include <algorithm>
#include <cstdint>
#include <queue>

#include "movement.hpp"

namespace bf::levels {
namespace {

constexpr int kStep = 4;
// Lattice positions need not line up with brick edges: the bricks' area starts 46 px below the top
// wall, which is no multiple of 4. A probe can therefore stop up to 3 px short of a brick it would
// touch.
constexpr int kTouchDistance = kStep;

class ProbeFlood {
 public:
  ProbeFlood(const std::vector<Brick>& bricks, int probeSize)
      : size_(probeSize),
        columns_((kWallRight - probeSize - kWallLeft) / kStep + 1),
        rows_((kBatY - probeSize - kWallTop) / kStep + 1),
        blocked_(static_cast<std::size_t>(columns_ * rows_), 0),
        reached_(blocked_.size(), 0) {
    for (std::size_t i = 0; i < bricks.size(); ++i) {
      if (bricks[i].type == BrickType::kSolid) block(sweptBox(bricks, i));
      if (bricks[i].type == BrickType::kPortal) portals_.push_back(boxOf(bricks[i]));
    }
  }

  void fillFrom(int column, int row) {
    visit(column, row);
    while (!queue_.empty()) {
      // Copied out of the queue, because pop destroys the front element.
      auto [c, r] = queue_.front();
      queue_.pop();
      // One touch opens all portals at once, so the test is not needed again.
      if (!portalsOpened_ && touchesPortal(c, r)) openPortals();
      visit(c - 1, r);
      visit(c + 1, r);
      visit(c, r - 1);
      visit(c, r + 1);
    }
  }

  bool reachesNextTo(const Box& target) const {
    CellWindow w = cellsOverlapping(target.grown(kTouchDistance));
    for (int r = w.firstRow; r <= w.lastRow; ++r) {
      for (int c = w.firstColumn; c <= w.lastColumn; ++c) {
        if (reached_[index(c, r)]) return true;
      }
    }
    return false;
  }

  int columns() const { return columns_; }
  int rows() const { return rows_; }

 private:
  std::size_t index(int c, int r) const { return static_cast<std::size_t>(r * columns_ + c); }
  Box probeBox(int c, int r) const {
    int x = kWallLeft + c * kStep, y = kWallTop + r * kStep;
    return {x, y, x + size_, y + size_};
  }

  struct CellWindow {
    int firstColumn, lastColumn, firstRow, lastRow;
  };

  // The cells whose probe overlaps the box: left < box.right and
  // left + size > box.left, the same for rows.
  CellWindow cellsOverlapping(const Box& box) const {
    auto first = [&](int edge, int origin) {
      // For a box from 160 to 240 and a 28 px probe, 52 / 4 + 1 gives column 14, whose probe spans
      // 136 to 164. Column 13 ends at 160 and merely touches.
      return std::max(0, floorDiv(edge - size_ - origin, kStep) + 1);
    };
    auto last = [&](int edge, int origin, int count) {
      return std::min(count - 1, floorDiv(edge - 1 - origin, kStep));
    };
    return {first(box.left, kWallLeft), last(box.right, kWallLeft, columns_),
            first(box.top, kWallTop), last(box.bottom, kWallTop, rows_)};
  }

  // Plain division rounds towards zero. A box ending at the left wall gives -1 here, which must
  // stay -1 so that the window is empty and not column 0.
  static int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

  void block(const Box& wall) {
    CellWindow w = cellsOverlapping(wall);
    for (int r = w.firstRow; r <= w.lastRow; ++r) {
      for (int c = w.firstColumn; c <= w.lastColumn; ++c) blocked_[index(c, r)] = 1;
    }
  }

  void visit(int c, int r) {
    if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return;
    std::size_t i = index(c, r);
    if (blocked_[i] || reached_[i]) return;
    // Marked when queued, not when taken out, so a position enters the queue at most once.
    reached_[i] = 1;
    queue_.push({c, r});
  }

  bool touchesPortal(int c, int r) const {
    Box probe = probeBox(c, r);
    return std::any_of(portals_.begin(), portals_.end(),
                       [&](const Box& p) { return probe.overlaps(p); });
  }

  // The ball may come out of a portal anywhere it fits over the portal.
  void openPortals() {
    portalsOpened_ = true;
    for (const Box& p : portals_) {
      CellWindow w = cellsOverlapping(p);
      for (int r = w.firstRow; r <= w.lastRow; ++r) {
        for (int c = w.firstColumn; c <= w.lastColumn; ++c) visit(c, r);
      }
    }
  }

  int size_;
  int columns_;
  int rows_;
  std::vector<std::uint8_t> blocked_;
  std::vector<std::uint8_t> reached_;
  std::vector<Box> portals_;
  bool portalsOpened_ = false;
  std::queue<std::pair<int, int>> queue_;
};

}  // namespace

std::vector<std::size_t> unreachableBricks(const std::vector<Brick>& bricks, int probeSize) {
  ProbeFlood flood(bricks, probeSize);
  // Starts in the middle of the lowest row, where a 28 px probe rests on the bat line. If that
  // position is blocked, nothing is reached.
  flood.fillFrom(flood.columns() / 2, flood.rows() - 1);
  std::vector<std::size_t> missed;
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    if (isBreakable(bricks[i]) && !flood.reachesNextTo(boxOf(bricks[i]))) missed.push_back(i);
  }
  return missed;
}

}  // namespace bf::levels
