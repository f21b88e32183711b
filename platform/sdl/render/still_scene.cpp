#include "platform/sdl/render/still_scene.hpp"

#include <algorithm>
#include <cmath>

#include "platform/sdl/render/geometry.hpp"
#include "platform/sdl/render/pixel_rects.hpp"

namespace bf {

namespace {

// Past this many changed rectangles they are not merged one by one: the
// bounds of them all are composed again.
constexpr std::size_t kMostRectsMerged = 64;

}  // namespace

// Beyond the play area, quads fall in its edge cells.
StillScene::LiveCells::Span StillScene::LiveCells::spanOf(const VertexBounds& b, float margin) {
  auto cell = [](float v, int cells) {
    return std::clamp(static_cast<int>(std::floor(v / kCell)), 0, cells - 1);
  };
  return {cell(b.left - margin, kAcross), cell(b.top - margin, kDown),
          cell(b.right + margin, kAcross), cell(b.bottom + margin, kDown)};
}

void StillScene::LiveCells::clear() {
  for (auto& c : cells_) c.clear();
}

void StillScene::LiveCells::add(const FrameQuad* q, float margin) {
  const Span s = spanOf(q->bounds, margin);
  for (int y = s.y0; y <= s.y1; ++y)
    for (int x = s.x0; x <= s.x1; ++x)
      cells_[static_cast<std::size_t>(y * kAcross + x)].push_back(q);
}

template <typename Hidden>
bool StillScene::LiveCells::any(const VertexBounds& b, float margin, Hidden&& hidden) const {
  const Span s = spanOf(b, margin);
  for (int y = s.y0; y <= s.y1; ++y)
    for (int x = s.x0; x <= s.x1; ++x)
      for (const FrameQuad* l : cells_[static_cast<std::size_t>(y * kAcross + x)])
        if (hidden(*l)) return true;
  return false;
}

// The slot of `key` in an open table (a power of two in size, at most half
// full): where it is, or the empty slot where it would go.
StillScene::Seen& StillScene::slotOf(std::vector<Seen>& table, std::uint64_t key) {
  const std::size_t mask = table.size() - 1;
  std::size_t s = static_cast<std::size_t>(key) & mask;
  while (table[s].frames != 0 && table[s].key != key) s = (s + 1) & mask;
  return table[s];
}

int StillScene::framesSeen(std::uint64_t key) {
  return seen_.empty() ? 0 : slotOf(seen_, key).frames;
}

void StillScene::place(std::vector<FrameQuad>& quads, bool caching, float margin) {
  std::size_t size = 64;
  while (size < 2 * quads.size()) size *= 2;
  seenNext_.assign(size, Seen{0, 0});
  liveSoFar_.clear();
  for (FrameQuad& q : quads) {
    const int frames = framesSeen(q.key) + 1;
    slotOf(seenNext_, q.key) = {q.key, frames};
    q.place = FrameQuad::Place::Still;
    if (!caching || frames <= kStillFrames) {
      q.place = FrameQuad::Place::Live;
    } else if (liveSoFar_.any(q.bounds, margin, [&](const FrameQuad& l) {
                 return l.bounds.overlaps(q.bounds, margin) && !l.commutesWith(q);
               })) {
      q.place = q.opaque ? FrameQuad::Place::StillAndLive : FrameQuad::Place::Live;
    }
    if (q.live()) liveSoFar_.add(&q, margin);
  }
  seen_.swap(seenNext_);
}

void StillScene::addRect(const Letterbox& box, const VertexBounds& b, std::vector<SDL_Rect>& out) {
  out.push_back(box.pixelsReached(b));
  if (out.size() > kMostRectsMerged) collapseRects(out);
}

// The still quads matched against those held, in order: a quad not held, a
// quad held no longer and a quad held but now in another order, each
// changes the rectangle it covers. Elsewhere the backdrop holds the same
// quads in the same order over the same layers: the same pixels.
void StillScene::changedRects(const Letterbox& box, const std::vector<FrameQuad>& quads,
                              std::vector<SDL_Rect>& out) {
  out.clear();
  matched_.assign(held_.size(), 0);
  heldAt_.assign(quads.size(), -1);
  std::uint32_t last = 0;
  bool any = false;
  for (const FrameQuad& q : quads) {
    if (!q.still()) continue;
    auto it = std::lower_bound(heldIndex_.begin(), heldIndex_.end(), Held{q.key, 0});
    for (; it != heldIndex_.end() && it->key == q.key; ++it)
      if (matched_[it->index] == 0 && held_[it->index].sameAs(q)) break;
    if (it == heldIndex_.end() || it->key != q.key) {
      addRect(box, q.bounds, out);
      continue;
    }
    matched_[it->index] = 1;
    if (any && it->index < last) {
      addRect(box, q.bounds, out);
    } else {
      last = it->index;
      any = true;
      heldAt_[static_cast<std::size_t>(&q - quads.data())] = static_cast<int>(it->index);
    }
  }
  for (std::size_t i = 0; i < held_.size(); ++i)
    if (matched_[i] == 0) addRect(box, held_[i].bounds, out);
  if (out.empty()) return;
  mergeTouching(out);
  if (out.size() > kMostRects) collapseRects(out);
  for (std::size_t i = 0; i < quads.size(); ++i)
    if (heldAt_[i] >= 0 && quads[i].cover.w > 0) trimUnder(box, quads, i, out);
}

// Where a still opaque quad, held as it was, covers a side of a changed
// rectangle and nothing still was or is drawn over it there, the pixels
// there stay its own: the side is cut off.
void StillScene::trimUnder(const Letterbox& box, const std::vector<FrameQuad>& quads,
                           std::size_t quad, std::vector<SDL_Rect>& rects) {
  const SDL_Rect& c = quads[quad].cover;
  for (SDL_Rect& r : rects) {
    SDL_Rect hidden;
    if (!SDL_IntersectRect(&r, &c, &hidden)) continue;
    const bool tall = hidden.y == r.y && hidden.h == r.h, wide = hidden.x == r.x && hidden.w == r.w;
    if (!tall && !wide) continue;
    const VertexBounds area = box.toVertexBounds(hidden);
    bool over = false;
    for (std::size_t j = quad + 1; j < quads.size() && !over; ++j)
      over = quads[j].still() && quads[j].bounds.overlaps(area, 0);
    for (std::size_t j = static_cast<std::size_t>(heldAt_[quad]) + 1; j < held_.size() && !over;
         ++j)
      over = held_[j].bounds.overlaps(area, 0);
    if (over) continue;
    if (tall && hidden.x == r.x && hidden.w < r.w) {
      r.x += hidden.w;
      r.w -= hidden.w;
    } else if (tall && hidden.x + hidden.w == r.x + r.w && hidden.w < r.w) {
      r.w -= hidden.w;
    } else if (wide && hidden.y == r.y && hidden.h < r.h) {
      r.y += hidden.h;
      r.h -= hidden.h;
    } else if (wide && hidden.y + hidden.h == r.y + r.h && hidden.h < r.h) {
      r.h -= hidden.h;
    }
  }
}

void StillScene::composed(const std::vector<FrameQuad>& quads) {
  held_.clear();
  heldIndex_.clear();
  for (const FrameQuad& q : quads)
    if (q.still()) {
      heldIndex_.push_back({q.key, static_cast<std::uint32_t>(held_.size())});
      held_.push_back(q);
    }
  std::sort(heldIndex_.begin(), heldIndex_.end());
}

}  // namespace bf
