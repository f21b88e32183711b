#include "platform/sdl/render/changes_stage.hpp"

#include "platform/sdl/render/pixel_rects.hpp"

namespace bf {

namespace {

// Past this many rectangles they are made whole tiles of the window, this
// many pixels across and more, before they are merged two at a time.
constexpr std::size_t kMostMerged = 32;
constexpr int kTile = 8;
// Past this many pairs of quads compared for their order, the frame is
// drawn whole (a frame drawn in another order throughout).
constexpr long kMostCompared = 20000;

}  // namespace

void ChangesStage::find(FrameDrawing& frame) {
  using Redraw = FrameDrawing::Redraw;
  const bool inParts = frame.overCache && findParts(frame, frame.drawnAgain);
  if (!inParts)
    frame.redraw = Redraw::Whole;
  else if (frame.drawnAgain.empty())
    frame.redraw = Redraw::Nothing;
  else
    frame.redraw = rules_.drawsInParts() ? Redraw::Parts : Redraw::Whole;
}

bool ChangesStage::findParts(const FrameDrawing& frame, std::vector<SDL_Rect>& out) {
  const Letterbox& box = frame.box;
  out.clear();
  live_.clear();
  for (const FrameQuad& q : frame.quads)
    if (q.live()) live_.push_back(&q);
  if (!known_ || !(box == shownBox_)) return false;
  out.insert(out.end(), frame.recomposed.begin(), frame.recomposed.end());
  if (!addDiffering(box, out)) return false;
  if (out.empty()) return true;
  if (!rules_.drawsInParts()) return false;  // a window that keeps nothing: drawn whole
  if (!makeFewer(box, out)) return false;
  if (!widenToWholeQuads(box, out)) return false;
  const SDL_Rect window = box.window();
  std::size_t kept = 0;
  for (const SDL_Rect& r : out)
    if (SDL_IntersectRect(&r, &window, &out[kept])) ++kept;
  out.resize(kept);
  return out.size() <= kMostRects &&
         static_cast<double>(areaOfRects(out)) <= kMostShare * box.windowPixels();
}

// Many rectangles (each quad that moved marks two) made few: touching ones
// merged; where that leaves too many, whole tiles of the window in their
// place, coarser until there are few enough to merge two at a time. False
// when even the finest tiles cover most of the window (what is made of
// coarser ones covers all they do): the frame is drawn whole.
bool ChangesStage::makeFewer(const Letterbox& box, std::vector<SDL_Rect>& out) {
  marked_.assign(out.begin(), out.end());
  if (out.size() <= kMostMerged) {
    mergeTouching(out);
    if (out.size() <= kMostRects) return true;
  }
  out.assign(marked_.begin(), marked_.end());
  tiles_.cover(out, box.window(), kTile);
  if (static_cast<double>(areaOfRects(out)) > kMostShare * box.windowPixels()) return false;
  for (int tile = 2 * kTile; out.size() > kMostMerged; tile *= 2) {
    out.assign(marked_.begin(), marked_.end());
    tiles_.cover(out, box.window(), tile);
  }
  mergeDownTo(out, kMostRects);
  mergeTouching(out);
  return true;
}

// Each live quad is looked for among those the window shows: one drawn the
// same, the same picture in the same place, is unchanged where it is; one
// not found changes the pixels it reaches, and so does one shown and found
// no more. Where no such quad reaches, every pixel is drawn by unchanged
// quads, the same ones as shown; of those, any two that overlap and are
// now drawn in the other order change the pixels they share.
bool ChangesStage::addDiffering(const Letterbox& box, std::vector<SDL_Rect>& out) {
  matched_.assign(shownLive_.size(), 0);
  shownAt_.assign(live_.size(), kNotShown);
  std::uint32_t next = 0;  // where the shown quad after the last found is
  for (std::size_t i = 0; i < live_.size(); ++i) {
    const FrameQuad& q = *live_[i];
    const std::uint32_t at = findShown(q, next);
    if (at == kNotShown) {
      out.push_back(box.pixelsReached(q.bounds));
      continue;
    }
    matched_[at] = 1;
    shownAt_[i] = at;
    next = at + 1;
  }
  for (std::size_t j = 0; j < shownLive_.size(); ++j)
    if (matched_[j] == 0) out.push_back(box.pixelsReached(shownLive_[j].bounds));
  return addReordered(box, out);
}

// The first shown quad not yet found that `q` is drawn the same as, or
// none: first the one after the last found (most quads are drawn in the
// same order as before), then those with its key.
std::uint32_t ChangesStage::findShown(const FrameQuad& q, std::uint32_t next) const {
  if (next < shownLive_.size() && matched_[next] == 0 && shownLive_[next].key == q.key &&
      shownLive_[next].sameAs(q))
    return next;
  if (slots_.empty()) return kNotShown;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t s = static_cast<std::size_t>(q.key) & mask;; s = (s + 1) & mask) {
    const Slot& slot = slots_[s];
    if (slot.first == kNotShown) return kNotShown;
    if (slot.key != q.key) continue;
    for (std::uint32_t j = slot.first; j != kNotShown; j = nextAlike_[j])
      if (matched_[j] == 0 && shownLive_[j].sameAs(q)) return j;
    return kNotShown;
  }
}

// An unchanged quad shown before one drawn ahead of it now, that it
// overlaps: the pixels it reaches are drawn again (they hold what the two
// share). False past a bound on the quads compared: the frame is drawn
// whole.
bool ChangesStage::addReordered(const Letterbox& box, std::vector<SDL_Rect>& out) const {
  long compared = 0;
  std::uint32_t latest = 0;  // the latest shown of the quads so far
  bool any = false;
  for (std::size_t i = 0; i < live_.size(); ++i) {
    const std::uint32_t at = shownAt_[i];
    if (at == kNotShown) continue;
    if (!any || at > latest) {
      latest = at;
      any = true;
      continue;
    }
    const SDL_Rect reach = box.pixelsReached(live_[i]->bounds);
    for (std::size_t j = 0; j < i; ++j) {
      if (shownAt_[j] == kNotShown || shownAt_[j] < at) continue;
      if (++compared > kMostCompared) return false;
      const SDL_Rect before = box.pixelsReached(live_[j]->bounds);
      if (SDL_HasIntersection(&reach, &before)) {
        out.push_back(reach);
        break;
      }
    }
  }
  return true;
}

// A live quad that does not cut exactly is drawn whole inside a rectangle
// or not at all: where one reaches across a rectangle's edge, the rectangle
// grows to hold it (and may then reach others). False once a rectangle
// holds most of the window.
bool ChangesStage::widenToWholeQuads(const Letterbox& box, std::vector<SDL_Rect>& out) {
  const SDL_Rect window = box.window(), playArea = box.playArea();
  const double most = kMostShare * static_cast<double>(box.outputWidth) * box.outputHeight;
  for (bool grown = true; grown;) {
    grown = false;
    for (const FrameQuad* q : live_) {
      if (q->cutsExactly) continue;
      SDL_Rect reach = box.pixelsReached(q->bounds);
      if (!SDL_IntersectRect(&reach, q->clipped ? &playArea : &window, &reach)) continue;
      for (SDL_Rect& r : out) {
        SDL_Rect common;
        if (!SDL_IntersectRect(&r, &reach, &common) || SDL_RectEquals(&common, &reach)) continue;
        SDL_UnionRect(&r, &reach, &r);
        grown = true;
        if (static_cast<double>(r.w) * r.h > most) return false;
      }
    }
    if (grown) mergeTouching(out);
  }
  return true;
}

void ChangesStage::shown(const FrameDrawing& frame) {
  known_ = frame.overCache;
  shownBox_ = frame.box;
  shownLive_.clear();
  for (const FrameQuad& q : frame.quads)
    if (q.live()) shownLive_.push_back(q);
  indexShown();
}

// The shown quads by key, in an open table at most half full; those with
// the same key linked in their order.
void ChangesStage::indexShown() {
  const std::size_t n = shownLive_.size();
  std::size_t size = 64;
  while (size < 2 * n) size *= 2;
  slots_.assign(size, Slot{0, kNotShown});
  nextAlike_.assign(n, kNotShown);
  const std::size_t mask = size - 1;
  for (std::size_t j = n; j-- > 0;) {
    const std::uint64_t key = shownLive_[j].key;
    std::size_t s = static_cast<std::size_t>(key) & mask;
    while (slots_[s].first != kNotShown && slots_[s].key != key) s = (s + 1) & mask;
    nextAlike_[j] = slots_[s].first;
    slots_[s] = {key, static_cast<std::uint32_t>(j)};
  }
}

}  // namespace bf
