// The SDL canvas's backdrop: the screen's background layers, drawn so that
// each pixel of the window is written about once. Layers are drawn back to
// front, each only where no layer in front of it is opaque and where no
// large opaque shape of the frame (the play field's frame, a panel) will
// cover it; a layer that covers the window opaquely needs no clear under
// it. Layers standing or drifting slowly are composed into a cached texture
// and copied, composed again only in the band where one has moved.
#include <algorithm>
#include <cmath>

#include "engine/sprite.hpp"
#include "platform/sdl/render/quad_cuts.hpp"
#include "platform/sdl/render/sdl_canvas.hpp"

namespace bf {

namespace {

constexpr std::size_t kMostCovers = 8;
// Layers that moved are composed again into the cached backdrop only while
// they show in no more than this share of the window's rows.
constexpr double kMostMovedShare = 0.5;
// A part of the cached backdrop as large as this share of the window, that
// no still part not cut exactly reaches into, is composed again in place.
constexpr double kLeastInPlace = 0.1;
// A layer got ready ahead waits this long to be drawn before it is let go.
constexpr long kPreparedKeepFrames = 60 * 60;

// A layer may be drawn taller than the play area, reaching above its top by
// its origin (and below its bottom by the rest), so that tall windows show
// more of the place instead of a stretched row.
double layerTop(const Sprite& s) {
  return -s.originY;
}
bool spansPlayArea(const Sprite& s) {
  return s.originY >= 0 && s.height - s.originY >= Canvas::kHeight;
}

}  // namespace

void SdlCanvas::prepareBackground(const Sprite& sprite) {
  wanted_.push_back(&sprite);
}

void SdlCanvas::prepareImage(const Sprite& sprite) {
  if (kShrinkImages) wantedImages_.push_back(&sprite);
  if (rules_.copiesTurned()) textures_.readyTurnedCopies();
}

int SdlCanvas::imagesBeingPrepared() const {
  return static_cast<int>(wanted_.size() + wantedImages_.size() + preparer_.onTheirWay());
}

// Layers and images asked for are handed to the preparer at the scale the
// window now draws at; those it has made ready become textures (one made for
// another scale, the window having changed since, is asked for again).
void SdlCanvas::takePreparedLayers() {
  const double scale = box_.scale;
  for (const Sprite* s : wanted_)
    if (scale < std::max(1, s->density) && !textures_.hasLayer(*s, scale)) preparer_.ask(*s, scale);
  wanted_.clear();
  for (const Sprite* s : wantedImages_)
    if (kShrinkImages && !textures_.hasSprite(*s, scale))
      preparer_.askImage(*s, scale, textures_.maxTextureWidth());
  wantedImages_.clear();
  preparer_.takeReady(ready_);
  for (LayerPreparer::Ready& r : ready_) {
    if (r.pieces.empty()) continue;
    if (r.scale != scale)
      (r.layer ? wanted_ : wantedImages_).push_back(r.sprite);
    else if (kShrinkImages && !r.layer)
      textures_.adoptSprite(*r.sprite, r.scale, r.pieces);
    else
      textures_.adoptLayer(*r.sprite, r.scale, r.pieces[0], kPreparedKeepFrames);
  }
  ready_.clear();
}

void SdlCanvas::background(const Sprite& s, double xoffset) {
  if (s.width <= 0) return;
  // Whole pixels: the cached backdrop is composed again only when a layer
  // has moved by one.
  const TexturePiece* piece = textures_.layer(s, box_.scale);
  backdrop_.addLayer(&s, std::lround(xoffset * box_.scale),
                     piece != nullptr ? piece->texture : nullptr);
}

// Where the layers in front of layer `i` hide it, in logical rows: from
// `hiddenFrom` down, and all of it if one of them is opaque throughout.
SdlCanvas::LayerCover SdlCanvas::coverInFrontOf(std::size_t i) {
  LayerCover c;
  const auto& layers = backdrop_.layers();
  for (std::size_t j = i + 1; j < layers.size(); ++j) {
    const Sprite& s = *layers[j].sprite;
    const TexturePiece* p = textures_.layer(s, box_.scale);
    if (p == nullptr || !spansPlayArea(s) || p->width < s.width * s.density) continue;
    const double from = static_cast<double>(p->opaqueFrom) / std::max(1, s.density) + layerTop(s);
    c.hiddenFrom = std::min(c.hiddenFrom, from);
    if (p->opaqueFrom == 0) c.whole = true;
  }
  return c;
}

// One part of a layer's tile, cut to each of the rectangles (in output
// pixels) where it is to be drawn.
// An edge row stretched is read whole: pulled in, it would be less than a
// texel, which SDL's software renderer draws as flat colour.
void SdlCanvas::layerQuad(const Sprite& s, Quad q, const std::vector<SDL_Rect>& within, bool opaque,
                          bool edgeRow, const Rect* part) {
  const TexturePiece* piece = textures_.layer(s, box_.scale);
  if (piece == nullptr) return;
  insetInner(q.u0, q.u1, piece->x0, piece->x0 + piece->width);
  if (!edgeRow) insetInner(q.v0, q.v1, 0, piece->imageHeight);
  if (!cutToRows(q, piece->y0, piece->y0 + piece->height)) return;
  if (!edgeRow) alignRows(s, *piece, q);
  for (const SDL_Rect& r : within) {
    LogicalRect cut = box_.toLogical(r);
    if (part != nullptr)
      cut = {std::max(cut.left, part->left), std::max(cut.top, part->top),
             std::min(cut.right, part->right), std::min(cut.bottom, part->bottom)};
    Quad piecePart = q;
    if (!cut.empty() && cutToBox(piecePart, cut.left, cut.top, cut.right, cut.bottom))
      addLayerQuad(piecePart, *piece, opaque);
  }
}

// A shrunk layer's texel rows on whole pixel rows, its bottom where it was
// to the nearest pixel: every pixel then reads a texel at its middle, the
// same texel however the layer is cut into parts. (Where the texture's rows
// are not quite as many as the pixels it spans, it moves by less than a
// pixel.)
void SdlCanvas::alignRows(const Sprite& s, const TexturePiece& piece, Quad& q) const {
  if (textures_.layerColumns(s, box_.scale) == nullptr) return;  // not shrunk
  const int rows = piece.textureHeight;
  const double density = std::max(1, s.density);
  const double perRow = static_cast<double>(rows) / piece.height;
  const double bottom = std::round(box_.windowY((piece.y0 + piece.height) / density + layerTop(s)));
  const double top = bottom - rows;
  auto rowAt = [&](double v) { return box_.logicalY(top + (v - piece.y0) * perRow); };
  q.y[0] = q.y[1] = rowAt(q.v0);
  q.y[2] = q.y[3] = rowAt(q.v1);
}

// Layer `s`'s rows per output column, in logical rows: of each column the
// least (or the most) of the three texel columns nearest it, so that a
// column straddling two texels errs towards drawing more.
void SdlCanvas::columnRows(const Sprite& s, long offset, const std::vector<int>& rows, bool least,
                           std::vector<float>& out) const {
  const int texels = static_cast<int>(rows.size());
  const double w = s.width, density = std::max(1, s.density);
  out.resize(static_cast<std::size_t>(outputWidth_));
  for (int x = 0; x < outputWidth_; ++x) {
    // (Whole and half pixels: the sum is exact in any order.)
    double u = std::fmod(box_.logicalX(x + 0.5 - static_cast<double>(offset)), w);
    if (u < 0) u += w;
    const int c = std::clamp(static_cast<int>(u * texels / w), 0, texels - 1);
    int value = rows[static_cast<std::size_t>(c)];
    for (int d : {-1, 1}) {
      const int next = rows[static_cast<std::size_t>((c + d + texels) % texels)];
      value = least ? std::min(value, next) : std::max(value, next);
    }
    out[static_cast<std::size_t>(x)] = static_cast<float>(value / density + layerTop(s));
  }
}

// For each layer, from which logical row down the layers in front of it
// hide it, output column by output column.
void SdlCanvas::findHiddenRows() {
  const auto& layers = backdrop_.layers();
  const std::size_t width = static_cast<std::size_t>(outputWidth_);
  hiddenRows_.resize(layers.size() * width);
  columnScratch_.assign(width, static_cast<float>(kNothingHides));
  for (std::size_t i = layers.size(); i-- > 0;) {
    std::copy(columnScratch_.begin(), columnScratch_.end(), hiddenRows_.begin() + i * width);
    const Sprite& s = *layers[i].sprite;
    const TexturePiece* p = textures_.layer(s, box_.scale);
    if (p == nullptr || !spansPlayArea(s) || p->width < s.width * s.density) continue;
    const LayerColumns* columns = textures_.layerColumns(s, box_.scale);
    if (columns == nullptr || columns->opaqueFrom.empty()) {
      const float from = static_cast<float>(
          p->opaqueFrom / static_cast<double>(std::max(1, s.density)) + layerTop(s));
      for (float& h : columnScratch_) h = std::min(h, from);
      continue;
    }
    columnRows(s, layers[i].offset, columns->opaqueFrom, false, layerRows_);
    for (std::size_t x = 0; x < width; ++x)
      columnScratch_[x] = std::min(columnScratch_[x], layerRows_[x]);
  }
}

// A layer's tile at logical `x` down to `bottom`, in blocks of output
// columns, each from the highest row it shows in them down to the lowest
// row the layers in front leave open there.
void SdlCanvas::layerBlocks(std::size_t i, double x, double bottom, bool opaque,
                            const std::vector<SDL_Rect>& within) {
  constexpr int kBlock = 8;
  const Sprite& s = *backdrop_.layers()[i].sprite;
  const std::size_t width = static_cast<std::size_t>(outputWidth_);
  const float* hidden = &hiddenRows_[i * width];
  const LayerColumns* columns = textures_.layerColumns(s, box_.scale);
  const bool tops = columns != nullptr && !columns->top.empty();
  if (tops) columnRows(s, backdrop_.layers()[i].offset, columns->top, true, layerRows_);
  const double top = layerTop(s);
  const Quad tile = imagePartQuad({&s, 0, 0, 0, s.width, bottom - top, x, top, kWhite, 1});
  const int first = std::max(0, static_cast<int>(std::floor(box_.windowX(x))));
  const int last = std::min(outputWidth_, static_cast<int>(std::ceil(box_.windowX(x + s.width))));
  for (int b = first; b < last; b += kBlock) {
    const int e = std::min(last, b + kBlock);
    float highest = static_cast<float>(bottom), low = 0;
    for (int c = b; c < e; ++c) {
      highest = std::min(highest,
                         tops ? layerRows_[static_cast<std::size_t>(c)] : static_cast<float>(top));
      low = std::max(low, hidden[c]);
    }
    // Cut on whole pixels: the texels of a shrunk layer each fill one, so
    // a part is copied exactly as the whole tile would be.
    auto pixelRow = [&](double row, bool up) {
      const double y = box_.windowY(row);
      return box_.logicalY(up ? std::floor(y) : std::ceil(y));
    };
    const LogicalRect part{
        b == 0 ? view().left : std::max(x, box_.logicalX(b)), pixelRow(highest, true),
        e == outputWidth_ ? view().right : std::min(x + s.width, box_.logicalX(e)),
        std::min(bottom, pixelRow(low, false))};
    if (!part.empty()) layerQuad(s, tile, within, opaque, false, &part);
  }
}

// Every layer's tiles across the window, from its left edge to its right,
// tiled as the software raster of headless screenshots tiles them; where a
// window is taller than a layer reaches, each tile's top row stretched up
// to the window's top and, for a layer spanning the play area, its bottom
// row down to the window's bottom. Returns
// whether the first layer covers the window opaquely (no clear needed).
bool SdlCanvas::emitLayers(const std::vector<SDL_Rect>& within) {
  const LogicalRect v = view();
  const auto& layers = backdrop_.layers();
  bool opaqueBase = false;
  findHiddenRows();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Sprite& s = *layers[i].sprite;
    const LayerCover cover = coverInFrontOf(i);
    if (cover.whole) continue;
    const TexturePiece* piece = textures_.layer(s, box_.scale);
    // Drawn without blending: the first, opaque throughout.
    const bool opaque = i == 0 && piece != nullptr && piece->opaque && spansPlayArea(s);
    opaqueBase = opaqueBase || opaque;
    // The edge row is one texel of the texture as drawn: of the shrunk one
    // where the layer is shrunk.
    const double w = s.width, row = 1.0 / std::min<double>(std::max(1, s.density), box_.scale);
    const double xoffset = static_cast<double>(layers[i].offset) / box_.scale;
    double start = v.left + std::fmod(xoffset - v.left, w);
    if (start > v.left) start -= w;
    const double top = layerTop(s), end = s.height + top;
    const double bottom = std::min(end, cover.hiddenFrom);
    for (double x = start; x < v.right; x += w) {
      layerBlocks(i, x, bottom, opaque, within);
      if (v.top < top)
        layerQuad(s,
                  imagePartQuad({&s, 0, 0, 0, w, row, x, v.top, kWhite, 1, 1, (top - v.top) / row}),
                  within, opaque, true);
      if (v.bottom > end && spansPlayArea(s) && bottom >= end)
        layerQuad(s,
                  imagePartQuad({&s, 0, 0, s.height - row, w, row, x, end, kWhite, 1, 1,
                                 (v.bottom - end) / row}),
                  within, opaque, true);
    }
  }
  return opaqueBase;
}

void SdlCanvas::clearTarget() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::clearRect(const SDL_Rect& r) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderFillRect(renderer_, &r);
}

// Layers standing or drifting slowly are composed once, with what holds
// still in front of them, into the cached backdrop, brought up to date
// here; returns whether the frame shows it.
bool SdlCanvas::readyBackdrop() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  backdrop_.endFrame();
  const bool standing = backdrop_.hasLayers() && (backdrop_.settled() || composesMoved());
  still_.place(standing && keepStill_, static_cast<float>(1 / box_.scale));
  noteCovers();
  return standing && composeStill();
}

// The cached backdrop is copied; layers not cached are drawn straight to
// the window, around what covers them. With no layers, the window is
// cleared.
void SdlCanvas::drawBackdrop(bool fromCache) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  const double windowPixels = box_.windowPixels();
  const SDL_Rect window = box_.window();
  if (!backdrop_.hasLayers()) {
    clearTarget();
    filling_.backdrop += windowPixels;
    return;
  }
  if (fromCache) {
    filling_.backdrop += backdrop_.copyExcept(covers_);
    backdropSubmissions_ += backdrop_.copiesLastTime();
    return;
  }
  subtractRects(window, covers_, uncovered_, scratch_);
  if (!emitLayers(uncovered_)) {
    clearTarget();
    filling_.backdrop += windowPixels;
  }
  backdropSubmissions_ = backdropBatch_.submit(renderer_, box_, rules_);
  filling_.backdrop += backdropArea_;
}

// The cached backdrop brought up to date: composed afresh when its layers
// have changed, else only where what holds still has. False where the
// renderer cannot draw into it.
bool SdlCanvas::composeStill() {
  const SDL_Rect window = box_.window();
  const double windowPixels = box_.windowPixels();
  if (!backdrop_.upToDate() && !backdrop_.onlyMoved()) {
    changed_.assign(1, window);  // all of it
    if (!backdrop_.beginComposing()) return false;
    composeWithin(window, true);
  } else {
    still_.changedRects(box_, changed_);
    const bool moved = !backdrop_.upToDate();
    if (moved) addMovedBand();
    if (changed_.empty()) return true;
    if (rules_.clipsExactly() && !backdrop_.beginUpdating()) return false;
    for (const SDL_Rect& r : changed_) {
      SDL_Rect inside;
      if (!SDL_IntersectRect(&r, &window, &inside)) continue;
      if (rules_.clipsExactly()) {
        composeWithin(inside, true);
        continue;
      }
      // Where layers moved, down to the first still part that does not cut
      // exactly, composed in place; from there in the second texture and
      // copied. (Only a large part: each part composed is submitted apart.)
      const bool band = moved && &r == &changed_.back();
      int split = std::clamp(firstInexactRow(inside), inside.y, inside.y + inside.h);
      if (!band || static_cast<double>(split - inside.y) * inside.w < kLeastInPlace * windowPixels)
        split = inside.y;
      if (split > inside.y) {
        if (!backdrop_.beginUpdating()) return false;
        composeWithin({inside.x, inside.y, inside.w, split - inside.y}, true);
      }
      if (split == inside.y + inside.h) continue;
      const SDL_Rect below{inside.x, split, inside.w, inside.y + inside.h - split};
      if (!backdrop_.beginPart()) return false;
      composeWithin(below, false);
      filling_.composed += backdrop_.endPart(below);
    }
  }
  backdrop_.endComposing();
  still_.composed();
  return true;
}

// The highest output row that a still quad the edge of `r` would cut, not
// cut exactly, may draw in, or below `r` if there is none. (A quad wholly
// inside `r` is drawn as it is.)
int SdlCanvas::firstInexactRow(const SDL_Rect& r) const {
  const VertexBounds area = box_.toVertexBounds(r);
  const float margin = static_cast<float>(2 / box_.scale);  // the raster's rounding, and more
  double top = r.y + r.h;
  for (const FrameQuad& q : still_.quads()) {
    if (!q.still() || q.cutsExactly || !q.bounds.overlaps(area, 0)) continue;
    const bool inside =
        q.bounds.left >= area.left + margin && q.bounds.right <= area.right - margin &&
        q.bounds.top >= area.top + margin && q.bounds.bottom <= area.bottom - margin;
    if (!inside) top = std::min(top, box_.windowY(q.bounds.top));
  }
  return static_cast<int>(std::floor(top)) - 2;
}

// The highest output row any layer that moved since the backdrop was
// composed shows in: from there down, the layers behind it show through it
// and it through those in front, wherever it was or is now. Above it,
// nothing the layers draw has changed.
int SdlCanvas::movedFromRow() const {
  const auto& layers = backdrop_.layers();
  double highest = outputHeight_;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (backdrop_.layerInPlace(i)) continue;
    const Sprite& s = *layers[i].sprite;
    const LayerColumns* columns = textures_.layerColumns(s, box_.scale);
    if (columns == nullptr || columns->top.empty()) return 0;
    const int top = *std::min_element(columns->top.begin(), columns->top.end());
    highest = std::min(
        highest, box_.windowY(top / static_cast<double>(std::max(1, s.density)) + layerTop(s)));
  }
  return std::max(0, static_cast<int>(std::floor(highest)) - 2);
}

// Whether the cached backdrop is kept up to date this frame though its
// layers are not standing: new layers are composed at once, and layers
// that moved are composed again where they show, while that is a small
// part of the window or they drift slowly (a few frames between steps, the
// cache then holding for those frames what would be drawn afresh).
bool SdlCanvas::composesMoved() const {
  if (!keepStill_) return false;
  if (!backdrop_.onlyMoved()) return true;
  return backdrop_.driftingSlowly() ||
         outputHeight_ - movedFromRow() <= kMostMovedShare * outputHeight_;
}

// The band where layers moved is composed again, reaching up over what the
// still parts changed across its top, and above it only what they changed.
void SdlCanvas::addMovedBand() {
  int from = movedFromRow();
  for (bool grown = true; grown;) {
    grown = false;
    for (const SDL_Rect& r : changed_) {
      // Clamped first: a part reaching above the window must not keep
      // "growing" the band at row 0 for ever.
      const int top = std::max(0, r.y);
      if (top < from && r.y + r.h >= from) {
        from = top;
        grown = true;
      }
    }
  }
  std::size_t kept = 0;
  for (const SDL_Rect& r : changed_)
    if (r.y + r.h < from) changed_[kept++] = r;
  changed_.resize(kept);
  changed_.push_back({0, from, outputWidth_, outputHeight_ - from});
  backdrop_.movedComposed();
}

// The layers inside `r` (in output pixels) and the still quads that reach
// into it, in their order: cut to `r`, or, unless they cut exactly, whole.
void SdlCanvas::composeWithin(const SDL_Rect& r, bool cut) {
  within_.assign(1, r);
  backdropArea_ = 0;
  if (!emitLayers(within_)) {
    clearRect(r);
    filling_.composed += static_cast<double>(r.w) * r.h;
  }
  backdropSubmissions_ += backdropBatch_.submit(renderer_, box_, rules_);
  filling_.composed += backdropArea_;
  const VertexBounds area = box_.toVertexBounds(r);
  drawnHere_.clear();
  for (const FrameQuad& q : still_.quads()) {
    if (!q.still() || !q.bounds.overlaps(area, 0)) continue;
    stillBatch_.addQuad(q.texture, q.blend, q.corners, q.clipped, cut || q.cutsExactly);
    drawnHere_.push_back(&q);
  }
  if (meterFill_)
    for (std::size_t i = 0; i < drawnHere_.size(); ++i)
      filling_.composed += areaOf(*drawnHere_[i], stillBatch_.drawnCut(i) ? &r : nullptr);
  backdropSubmissions_ += stillBatch_.submit(renderer_, box_, rules_, &r);
}

// An opaque, axis-aligned quad hides the backdrop under it: the whole
// pixels it covers, if worth cutting the backdrop around.
SDL_Rect SdlCanvas::coverOf(const Quad& q, bool clipped) const {
  const SDL_Rect none{0, 0, 0, 0};
  if (q.x[0] != q.x[3] || q.x[1] != q.x[2] || q.y[0] != q.y[1] || q.y[2] != q.y[3]) return none;
  const double x0 = box_.windowX(std::min(q.x[0], q.x[1]));
  const double x1 = box_.windowX(std::max(q.x[0], q.x[1]));
  const double y0 = box_.windowY(std::min(q.y[0], q.y[2]));
  const double y1 = box_.windowY(std::max(q.y[0], q.y[2]));
  SDL_Rect r{static_cast<int>(std::ceil(x0)), static_cast<int>(std::ceil(y0)), 0, 0};
  r.w = static_cast<int>(std::floor(x1)) - r.x;
  r.h = static_cast<int>(std::floor(y1)) - r.y;
  if (clipped) {
    const SDL_Rect area = box_.playArea();
    if (!SDL_IntersectRect(&r, &area, &r)) return none;
  }
  // Only large ones are worth cutting the backdrop around.
  const double least = 0.01 * outputWidth_ * outputHeight_;
  if (r.w <= 0 || r.h <= 0 || static_cast<double>(r.w) * r.h < least) return none;
  return r;
}

// The backdrop is left out under what is drawn opaque over it.
void SdlCanvas::noteCovers() {
  for (const FrameQuad& q : still_.quads())
    if (q.live() && q.cover.w > 0 && covers_.size() < kMostCovers) covers_.push_back(q.cover);
}

}  // namespace bf
