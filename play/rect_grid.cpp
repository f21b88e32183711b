#include "play/rect_grid.hpp"

#include <algorithm>

namespace bf {

namespace {

constexpr double kCell = 40;
constexpr int kColumns = 960 / 40, kRows = 1600 / 40;

// Outside the screen a rectangle is filed in the edge cells, and a box is
// looked up there too, so nothing is missed. (Truncation, not floor: every
// negative lands in cell 0 either way.)
int clampedCell(double v, int cells) {
  return std::clamp(static_cast<int>(v * (1 / kCell)), 0, cells - 1);
}

}  // namespace

RectGrid::Span RectGrid::cellsOf(const Rect& r) {
  return {clampedCell(r.left, kColumns), clampedCell(r.top, kRows), clampedCell(r.right, kColumns),
          clampedCell(r.bottom, kRows)};
}

void RectGrid::build(const std::vector<Rect>& rects) {
  rects_.clear();
  for (const Rect& r : rects)
    if (!r.empty()) rects_.push_back(r);
  std::vector<std::uint32_t> counts(kColumns * kRows + 1, 0);
  auto forCells = [](const Span& s, auto&& f) {
    for (int y = s.y0; y <= s.y1; ++y)
      for (int x = s.x0; x <= s.x1; ++x) f(static_cast<std::size_t>(y * kColumns + x));
  };
  for (const Rect& r : rects_) forCells(cellsOf(r), [&](std::size_t c) { ++counts[c]; });
  start_.assign(counts.size(), 0);
  for (std::size_t c = 1; c < counts.size(); ++c) start_[c] = start_[c - 1] + counts[c - 1];
  entries_.assign(start_.back(), 0);
  std::vector<std::uint32_t> fill(start_.begin(), start_.end());
  for (std::uint32_t i = 0; i < rects_.size(); ++i)
    forCells(cellsOf(rects_[i]), [&](std::size_t c) { entries_[fill[c]++] = i; });
}

bool RectGrid::overlapsAny(const Rect& box) const {
  if (rects_.empty()) return false;
  const Span s = cellsOf(box);
  for (int y = s.y0; y <= s.y1; ++y)
    for (int x = s.x0; x <= s.x1; ++x) {
      const auto c = static_cast<std::size_t>(y * kColumns + x);
      for (std::uint32_t k = start_[c]; k < start_[c + 1]; ++k)
        if (box.overlaps(rects_[entries_[k]])) return true;
    }
  return false;
}

}  // namespace bf
