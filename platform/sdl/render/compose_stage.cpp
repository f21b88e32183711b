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
  const float apart =
      rules_.touchingShapesShareAPixel() ? static_cast<float>(1 / frame.box.scale) : 0;
  still_.place(frame.quads, standing && keepStill_, apart);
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
    except_.assign(frame.covers.begin(), frame.covers.end());
    if (frame.straight.h > 0) except_.push_back(frame.straight);
    frame.fill.backdrop += backdrop_.copyExcept(except_, within);
    const int copies = backdrop_.copiesLastTime();
    return copies + (frame.straight.h > 0 ? drawStraight(frame, within) : 0);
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

// The rows where layers moved, drawn onto the window as they would be
// composed: the layers but where live quads hide them, and the still quads
// that reach into the rows, cut to them.
int ComposeStage::drawStraight(FrameDrawing& frame, const SDL_Rect* within) {
  SDL_Rect rows = frame.straight;
  if (within != nullptr && !SDL_IntersectRect(within, &frame.straight, &rows)) return 0;
  const int calls = drawWithin(frame, rows, true, frame.covers, frame.fill.straight);
  SDL_RenderSetClipRect(renderer_, nullptr);
  return calls;
}

// Where the window keeps nothing (a GL's), a frame shown is drawn whole: in
// a frame where layers moved, the rows where they did are drawn straight
// to the window, as composing them first would only add a copy of those
// rows; composed again on the first frame drawn once they stand.
bool ComposeStage::drawsMovedStraight() const {
  return !rules_.drawsInParts() && backdrop_.changedThisFrame();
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
  std::vector<SDL_Rect>& changed = frame.recomposed;
  if (!backdrop_.upToDate() && !backdrop_.onlyMoved()) {
    changed.assign(1, box.window());  // all of it
    stale_ = {};
    if (!backdrop_.beginComposing()) return false;
    composeWithin(frame, box.window(), true);
    backdrop_.endComposing();
    still_.composed(frame.quads);
    return true;
  }
  still_.changedRects(box, frame.quads, changed);
  const bool moved = !backdrop_.upToDate() || stale_.to > stale_.from;
  bool band = false;
  if (moved && !backdrop_.changedThisFrame() && !rules_.drawsInParts()) {
    // The window shows these rows already: composed at finish, only if the
    // frame is drawn at all.
    const RowBand rows = outdatedRows(frame);
    frame.straight = {0, rows.from, box.outputWidth, rows.to - rows.from};
    composeOutdated_ = true;
  } else if (moved) {
    addMovedBand(frame);  // the last of the changed parts
    band = !drawsMovedStraight();
    if (band) {
      backdrop_.movedComposed();
      stale_ = {};
    } else {
      frame.straight = changed.back();
      changed.pop_back();
      stale_ = {frame.straight.y, frame.straight.y + frame.straight.h};
    }
  }
  const bool composed = changed.empty() || composeParts(frame, band);
  if (frame.straight.h > 0 && !composeOutdated_) changed.push_back(frame.straight);
  return composed;
}

// Once the frame is known to be drawn: the rows of the cache left as they
// were while layers moved, composed again now that they stand.
void ComposeStage::finish(FrameDrawing& frame) {
  if (!composeOutdated_) return;
  composeOutdated_ = false;
  if (frame.redraw == FrameDrawing::Redraw::Nothing || !backdrop_.beginUpdating()) return;
  composeWithin(frame, frame.straight, true);
  backdrop_.endComposing();
  backdrop_.movedComposed();
  stale_ = {};
  frame.straight = {0, 0, 0, 0};
}

// The changed parts of the cached backdrop composed again; the last of
// them, if `lastIsMovedBand`, the band where layers moved.
bool ComposeStage::composeParts(FrameDrawing& frame, bool lastIsMovedBand) {
  const Letterbox& box = frame.box;
  const SDL_Rect window = box.window();
  const double windowPixels = box.windowPixels();
  const std::vector<SDL_Rect>& changed = frame.recomposed;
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
    const bool band = lastIsMovedBand && &r == &changed.back();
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

// The rows of the cache that do not hold the layers as they are now: where
// layers moved since it was composed, and where it was left so.
ComposeStage::RowBand ComposeStage::outdatedRows(const FrameDrawing& frame) {
  const RowBand moved = movedRows(frame);
  if (stale_.to <= stale_.from) return moved;
  if (moved.to <= moved.from) return stale_;
  return {std::min(moved.from, stale_.from), std::max(moved.to, stale_.to)};
}

// The band where layers moved is composed again, reaching over what the
// still parts changed across its top and bottom, and outside it only what
// they changed.
void ComposeStage::addMovedBand(FrameDrawing& frame) {
  std::vector<SDL_Rect>& changed = frame.recomposed;
  const int height = frame.box.outputHeight;
  const RowBand rows = outdatedRows(frame);
  int from = rows.from, to = rows.to;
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
}

// The layers inside `r` (in output pixels) and the still quads that reach
// into it, in their order: cut to `r`, or, unless they cut exactly, whole.
void ComposeStage::composeWithin(FrameDrawing& frame, const SDL_Rect& r, bool cut) {
  frame.submissions += drawWithin(frame, r, cut, none_, frame.fill.composed);
}

// The layers inside `r` but where `hidden` rectangles or opaque still
// quads hide them, then the still quads that reach into `r`, in their
// order; adds the pixels written to `filled`, returns the calls.
int ComposeStage::drawWithin(FrameDrawing& frame, const SDL_Rect& r, bool cut,
                             const std::vector<SDL_Rect>& hidden, double& filled) {
  const VertexBounds area = frame.box.toVertexBounds(r);
  drawnHere_.clear();
  except_.assign(hidden.begin(), hidden.end());
  for (const FrameQuad& q : frame.quads) {
    if (!q.still() || !q.bounds.overlaps(area, 0)) continue;
    drawnHere_.push_back(&q);
    if (q.cover.w > 0 && except_.size() < hidden.size() + kMostCovers) except_.push_back(q.cover);
  }
  subtractRects(r, except_, within_, scratch_);
  int calls = 0;
  if (!within_.empty()) {
    tiles_.takeArea();
    if (!tiles_.add(frame, within_))
      for (const SDL_Rect& part : within_) {
        clearRect(part);
        filled += static_cast<double>(part.w) * part.h;
      }
    calls += tiles_.submit(renderer_, frame.box);
    filled += tiles_.takeArea();
  }
  for (const FrameQuad* q : drawnHere_)
    stillBatch_.addQuad(q->texture, q->blend, q->corners, q->clipped, cut || q->cutsExactly);
  if (frame.meterFill)
    for (std::size_t i = 0; i < drawnHere_.size(); ++i)
      filled += drawnHere_[i]->areaIn(frame.box, stillBatch_.drawnCut(i) ? &r : nullptr);
  return calls + stillBatch_.submit(renderer_, frame.box, rules_, &r);
}

// The backdrop is left out under what is drawn opaque over it.
void ComposeStage::noteCovers(FrameDrawing& frame) const {
  for (const FrameQuad& q : frame.quads)
    if (q.live() && q.cover.w > 0 && frame.covers.size() < kMostCovers)
      frame.covers.push_back(q.cover);
}

}  // namespace bf
