#include "platform/sdl/render/changes_stage.hpp"

#include "platform/sdl/render/pixel_rects.hpp"

namespace bf {

namespace {

// Past this many rectangles they are not merged one by one.
constexpr std::size_t kMostMerged = 64;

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
  addDiffering(box, out);
  if (out.empty()) return true;
  if (out.size() > kMostMerged) collapseRects(out);
  mergeTouching(out);
  if (!widenToWholeQuads(box, out)) return false;
  const SDL_Rect window = box.window();
  std::size_t kept = 0;
  for (const SDL_Rect& r : out)
    if (SDL_IntersectRect(&r, &window, &out[kept])) ++kept;
  out.resize(kept);
  return out.size() <= kMostRects &&
         static_cast<double>(areaOfRects(out)) <= kMostShare * box.windowPixels();
}

// The live quads are compared in order from the front and from the back:
// those between the last alike from the front and the first alike from the
// back, this frame's and the shown frame's, are drawn differently. Every
// pixel outside them is drawn by the same quads in the same order.
void ChangesStage::addDiffering(const Letterbox& box, std::vector<SDL_Rect>& out) {
  const std::size_t n = live_.size(), m = shownLive_.size();
  std::size_t front = 0, back = 0;
  while (front < n && front < m && live_[front]->sameAs(shownLive_[front])) ++front;
  while (back < n - front && back < m - front &&
         live_[n - 1 - back]->sameAs(shownLive_[m - 1 - back]))
    ++back;
  for (std::size_t i = front; i < n - back; ++i) out.push_back(box.pixelsReached(live_[i]->bounds));
  for (std::size_t i = front; i < m - back; ++i)
    out.push_back(box.pixelsReached(shownLive_[i].bounds));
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
}

}  // namespace bf
