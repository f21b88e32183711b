#include "platform/sdl/render/compose_stage.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sprite.hpp"
#include "platform/sdl/render/pixel_rects.hpp"

namespace bf {

namespace {

constexpr std::size_t kMostCovers = 8;
// Layers that moved are composed again into the cached backdrop only while
// they show in no more than this share of the window's rows.
constexpr double kMostMovedShare = 0.5;
// A part of the cached backdrop as large as this share of the window, that
// no still part not cut exactly reaches into, is composed again in place.
constexpr double kLeastInPlace = 0.1;

}  // namespace

ComposeStage::ComposeStage(SDL_Renderer* renderer, TextureCache& textures, const RasterRules& rules)
    : renderer_(renderer),
      textures_(textures),
      rules_(rules),
      backdrop_(renderer),
      tiles_(textures, rules) {}

// Layers standing or drifting slowly are composed once, with what holds
// still in front of them, into the cached backdrop, brought up to date
// here.
void ComposeStage::compose(FrameDrawing& frame) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  backdrop_.frameLayers(frame.box, frame.layers);
  const bool standing = backdrop_.hasLayers() && (backdrop_.settled() || composesMoved(frame));
  still_.place(frame.quads, standing && keepStill_, static_cast<float>(1 / frame.box.scale));
  noteCovers(frame);
  frame.overCache = standing && composeStill(frame);
}

int ComposeStage::drawBackdrop(FrameDrawing& frame, const SDL_Rect* within) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  const double windowPixels = frame.box.windowPixels();
  if (!backdrop_.hasLayers()) {
    clearTarget();
    frame.fill.backdrop += windowPixels;
    return 0;
  }
  if (frame.overCache) {
    frame.fill.backdrop += backdrop_.copyExcept(frame.covers, within);
    return backdrop_.copiesLastTime();
  }
  subtractRects(frame.box.window(), frame.covers, uncovered_, scratch_);
  tiles_.takeArea();
  if (!tiles_.add(frame, uncovered_)) {
    clearTarget();
    frame.fill.backdrop += windowPixels;
  }
  const int calls = tiles_.submit(renderer_, frame.box);
  frame.fill.backdrop += tiles_.takeArea();
  return calls;
}

void ComposeStage::clearTarget() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void ComposeStage::clearRect(const SDL_Rect& r) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderFillRect(renderer_, &r);
}

// The cached backdrop brought up to date: composed afresh when its layers
// have changed, else only where what holds still has. False where the
// renderer cannot draw into it.
bool ComposeStage::composeStill(FrameDrawing& frame) {
  const Letterbox& box = frame.box;
  const SDL_Rect window = box.window();
  const double windowPixels = box.windowPixels();
  std::vector<SDL_Rect>& changed = frame.recomposed;
  if (!backdrop_.upToDate() && !backdrop_.onlyMoved()) {
    changed.assign(1, window);  // all of it
    if (!backdrop_.beginComposing()) return false;
    composeWithin(frame, window, true);
  } else {
    still_.changedRects(box, frame.quads, changed);
    const bool moved = !backdrop_.upToDate();
    if (moved) addMovedBand(frame);
    if (changed.empty()) return true;
    if (rules_.clipsExactly() && !backdrop_.beginUpdating()) return false;
    for (const SDL_Rect& r : changed) {
      SDL_Rect inside;
      if (!SDL_IntersectRect(&r, &window, &inside)) continue;
      if (rules_.clipsExactly()) {
        composeWithin(frame, inside, true);
        continue;
      }
      // Where layers moved, down to the first still part that does not cut
      // exactly, composed in place; from there in the second texture and
      // copied. (Only a large part: each part composed is submitted apart.)
      const bool band = moved && &r == &changed.back();
      int split = std::clamp(firstInexactRow(frame, inside), inside.y, inside.y + inside.h);
      if (!band || static_cast<double>(split - inside.y) * inside.w < kLeastInPlace * windowPixels)
        split = inside.y;
      if (split > inside.y) {
        if (!backdrop_.beginUpdating()) return false;
        composeWithin(frame, {inside.x, inside.y, inside.w, split - inside.y}, true);
      }
      if (split == inside.y + inside.h) continue;
      const SDL_Rect below{inside.x, split, inside.w, inside.y + inside.h - split};
      if (!backdrop_.beginPart()) return false;
      composeWithin(frame, below, false);
      frame.fill.composed += backdrop_.endPart(below);
    }
  }
  backdrop_.endComposing();
  still_.composed(frame.quads);
  return true;
}

// The highest output row that a still quad the edge of `r` would cut, not
// cut exactly, may draw in, or below `r` if there is none. (A quad wholly
// inside `r` is drawn as it is.)
int ComposeStage::firstInexactRow(const FrameDrawing& frame, const SDL_Rect& r) const {
  const Letterbox& box = frame.box;
  const VertexBounds area = box.toVertexBounds(r);
  const float margin = static_cast<float>(2 / box.scale);  // the raster's rounding, and more
  double top = r.y + r.h;
  for (const FrameQuad& q : frame.quads) {
    if (!q.still() || q.cutsExactly || !q.bounds.overlaps(area, 0)) continue;
    const bool inside =
        q.bounds.left >= area.left + margin && q.bounds.right <= area.right - margin &&
        q.bounds.top >= area.top + margin && q.bounds.bottom <= area.bottom - margin;
    if (!inside) top = std::min(top, box.windowY(q.bounds.top));
  }
  return static_cast<int>(std::floor(top)) - 2;
}

// The output rows any layer that moved since the backdrop was composed
// shows in: from its highest row (from there down, the layers behind it
// show through it and it through those in front, wherever it was or is
// now) down to where the layers in front of it hide it across the window.
// Outside them, nothing the layers draw has changed.
ComposeStage::RowBand ComposeStage::movedRows(const FrameDrawing& frame) {
  const Letterbox& box = frame.box;
  const auto& layers = backdrop_.layers();
  double highest = box.outputHeight, lowest = 0;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (backdrop_.layerInPlace(i)) continue;
    const Sprite& s = *layers[i].sprite;
    const LayerColumns* columns = textures_.layerColumns(s, box.scale);
    if (columns == nullptr || columns->top.empty()) return {0, box.outputHeight};
    const int top = *std::min_element(columns->top.begin(), columns->top.end());
    highest = std::min(
        highest, box.windowY(top / static_cast<double>(std::max(1, s.density)) + layerTop(s)));
    lowest = std::max(lowest, box.windowY(tiles_.hiddenFrom(frame, i)));
  }
  const int from = std::max(0, static_cast<int>(std::floor(highest)) - 2);
  const int to = static_cast<int>(std::min<double>(box.outputHeight, std::ceil(lowest) + 2));
  return {from, std::max(from, to)};
}

// Whether the cached backdrop is kept up to date this frame though its
// layers are not standing: new layers are composed at once, and layers
// that moved are composed again where they show, while that is a small
// part of the window or they drift slowly (a few frames between steps, the
// cache then holding for those frames what would be drawn afresh).
bool ComposeStage::composesMoved(const FrameDrawing& frame) {
  if (!keepStill_) return false;
  if (!backdrop_.onlyMoved()) return true;
  if (backdrop_.driftingSlowly()) return true;
  const RowBand band = movedRows(frame);
  return band.to - band.from <= kMostMovedShare * frame.box.outputHeight;
}

// The band where layers moved is composed again, reaching over what the
// still parts changed across its top and bottom, and outside it only what
// they changed.
void ComposeStage::addMovedBand(FrameDrawing& frame) {
  std::vector<SDL_Rect>& changed = frame.recomposed;
  const int height = frame.box.outputHeight;
  const RowBand moved = movedRows(frame);
  int from = moved.from, to = moved.to;
  for (bool grown = true; grown;) {
    grown = false;
    for (const SDL_Rect& r : changed) {
      // Clamped first: a part reaching beyond the window must not keep
      // "growing" the band at its edge for ever.
      const int top = std::max(0, r.y), bottom = std::min(height, r.y + r.h);
      if (top < from && bottom >= from) {
        from = top;
        grown = true;
      }
      if (bottom > to && top <= to) {
        to = bottom;
        grown = true;
      }
    }
  }
  std::size_t kept = 0;
  for (const SDL_Rect& r : changed)
    if (r.y + r.h < from || r.y > to) changed[kept++] = r;
  changed.resize(kept);
  changed.push_back({0, from, frame.box.outputWidth, to - from});
  backdrop_.movedComposed();
}

// The layers inside `r` (in output pixels) and the still quads that reach
// into it, in their order: cut to `r`, or, unless they cut exactly, whole.
void ComposeStage::composeWithin(FrameDrawing& frame, const SDL_Rect& r, bool cut) {
  within_.assign(1, r);
  tiles_.takeArea();
  if (!tiles_.add(frame, within_)) {
    clearRect(r);
    frame.fill.composed += static_cast<double>(r.w) * r.h;
  }
  frame.submissions += tiles_.submit(renderer_, frame.box);
  frame.fill.composed += tiles_.takeArea();
  const VertexBounds area = frame.box.toVertexBounds(r);
  drawnHere_.clear();
  for (const FrameQuad& q : frame.quads) {
    if (!q.still() || !q.bounds.overlaps(area, 0)) continue;
    stillBatch_.addQuad(q.texture, q.blend, q.corners, q.clipped, cut || q.cutsExactly);
    drawnHere_.push_back(&q);
  }
  if (frame.meterFill)
    for (std::size_t i = 0; i < drawnHere_.size(); ++i)
      frame.fill.composed +=
          drawnHere_[i]->areaIn(frame.box, stillBatch_.drawnCut(i) ? &r : nullptr);
  frame.submissions += stillBatch_.submit(renderer_, frame.box, rules_, &r);
}

// The backdrop is left out under what is drawn opaque over it.
void ComposeStage::noteCovers(FrameDrawing& frame) const {
  for (const FrameQuad& q : frame.quads)
    if (q.live() && q.cover.w > 0 && frame.covers.size() < kMostCovers)
      frame.covers.push_back(q.cover);
}

}  // namespace bf
