#include "platform/sdl/render/layer_tiles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sprite.hpp"
#include "platform/sdl/render/quad_corners.hpp"
#include "platform/sdl/render/quad_cuts.hpp"

namespace bf {

double layerTop(const Sprite& s) {
  return -s.originY;
}

bool spansPlayArea(const Sprite& s) {
  return s.originY >= 0 && s.height - s.originY >= Canvas::kHeight;
}

LayerTiles::LayerTiles(TextureCache& textures, const RasterRules& rules)
    : textures_(textures), rules_(rules) {}

int LayerTiles::submit(SDL_Renderer* renderer, const Letterbox& box) {
  return batch_.submit(renderer, box, rules_);
}

double LayerTiles::takeArea() {
  const double area = area_;
  area_ = 0;
  return area;
}

// A part of a background layer, for the batch: across the whole window,
// blended unless the layer is opaque throughout.
void LayerTiles::addLayerQuad(const Quad& q, const TexturePiece& piece, bool opaque) {
#ifndef __EMSCRIPTEN__  // only the benchmarks count, and the browser's page has no room
  if (frame_->meterFill) {
    const Letterbox& box = frame_->box;
    std::array<double, 4> x{}, y{};
    for (std::size_t i = 0; i < 4; ++i) {
      x[i] = box.windowX(q.x[i]);
      y[i] = box.windowY(q.y[i]);
    }
    area_ += coveredArea(x, y, box.windowRect());
  }
#endif
  std::array<SDL_Vertex, 4> v = cornersOf(q, piece, 1);
  SDL_Texture* texture = unmirrored(textures_, rules_, piece.texture, v);
  batch_.addQuad(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, v, false);
}

double LayerTiles::hiddenFrom(const FrameDrawing& frame, std::size_t i) {
  frame_ = &frame;
  return coverInFrontOf(i).hiddenFrom;
}

// Where the layers in front of layer `i` hide it, in logical rows: from
// `hiddenFrom` down, and all of it if one of them is opaque throughout.
LayerTiles::LayerCover LayerTiles::coverInFrontOf(std::size_t i) {
  const Letterbox& box = frame_->box;
  LayerCover c;
  const auto& layers = frame_->layers;
  for (std::size_t j = i + 1; j < layers.size(); ++j) {
    const Sprite& s = *layers[j].sprite;
    const TexturePiece* p = textures_.layer(s, box.scale);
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
void LayerTiles::layerQuad(const Sprite& s, Quad q, const std::vector<SDL_Rect>& within,
                           bool opaque, bool edgeRow, const Rect* part) {
  const Letterbox& box = frame_->box;
  const TexturePiece* piece = textures_.layer(s, box.scale);
  if (piece == nullptr) return;
  insetInner(q.u0, q.u1, piece->x0, piece->x0 + piece->width);
  if (!edgeRow) insetInner(q.v0, q.v1, 0, piece->imageHeight);
  if (!cutToRows(q, piece->y0, piece->y0 + piece->height)) return;
  if (!edgeRow) alignRows(s, *piece, q);
  for (const SDL_Rect& r : within) {
    LogicalRect cut = box.toLogical(r);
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
void LayerTiles::alignRows(const Sprite& s, const TexturePiece& piece, Quad& q) const {
  const Letterbox& box = frame_->box;
  if (textures_.layerColumns(s, box.scale) == nullptr) return;  // not shrunk
  const int rows = piece.textureHeight;
  const double density = std::max(1, s.density);
  const double perRow = static_cast<double>(rows) / piece.height;
  const double bottom = std::round(box.windowY((piece.y0 + piece.height) / density + layerTop(s)));
  const double top = bottom - rows;
  auto rowAt = [&](double v) { return box.logicalY(top + (v - piece.y0) * perRow); };
  q.y[0] = q.y[1] = rowAt(q.v0);
  q.y[2] = q.y[3] = rowAt(q.v1);
}

// Layer `s`'s rows per output column, in logical rows: of each column the
// least (or the most) of the three texel columns nearest it, so that a
// column straddling two texels errs towards drawing more.
void LayerTiles::columnRows(const Sprite& s, long offset, const std::vector<int>& rows, bool least,
                            std::vector<float>& out) const {
  const Letterbox& box = frame_->box;
  const int texels = static_cast<int>(rows.size());
  const double w = s.width, density = std::max(1, s.density);
  out.resize(static_cast<std::size_t>(box.outputWidth));
  for (int x = 0; x < box.outputWidth; ++x) {
    // (Whole and half pixels: the sum is exact in any order.)
    double u = std::fmod(box.logicalX(x + 0.5 - static_cast<double>(offset)), w);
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
void LayerTiles::findHiddenRows() {
  const Letterbox& box = frame_->box;
  const auto& layers = frame_->layers;
  const std::size_t width = static_cast<std::size_t>(box.outputWidth);
  hiddenRows_.resize(layers.size() * width);
  columnScratch_.assign(width, static_cast<float>(kNothingHides));
  for (std::size_t i = layers.size(); i-- > 0;) {
    std::copy(columnScratch_.begin(), columnScratch_.end(), hiddenRows_.begin() + i * width);
    const Sprite& s = *layers[i].sprite;
    const TexturePiece* p = textures_.layer(s, box.scale);
    if (p == nullptr || !spansPlayArea(s) || p->width < s.width * s.density) continue;
    const LayerColumns* columns = textures_.layerColumns(s, box.scale);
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
void LayerTiles::layerBlocks(std::size_t i, double x, double bottom, bool opaque,
                             const std::vector<SDL_Rect>& within) {
  const Letterbox& box = frame_->box;
  constexpr int kBlock = 8;
  const Sprite& s = *frame_->layers[i].sprite;
  const std::size_t width = static_cast<std::size_t>(box.outputWidth);
  const float* hidden = &hiddenRows_[i * width];
  const LayerColumns* columns = textures_.layerColumns(s, box.scale);
  const bool tops = columns != nullptr && !columns->top.empty();
  if (tops) columnRows(s, frame_->layers[i].offset, columns->top, true, layerRows_);
  const double top = layerTop(s);
  const Quad tile = imagePartQuad({&s, 0, 0, 0, s.width, bottom - top, x, top, kWhite, 1});
  const int first = std::max(0, static_cast<int>(std::floor(box.windowX(x))));
  const int last = std::min(box.outputWidth, static_cast<int>(std::ceil(box.windowX(x + s.width))));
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
      const double y = box.windowY(row);
      return box.logicalY(up ? std::floor(y) : std::ceil(y));
    };
    const LogicalRect part{
        b == 0 ? box.view().left : std::max(x, box.logicalX(b)), pixelRow(highest, true),
        e == box.outputWidth ? box.view().right : std::min(x + s.width, box.logicalX(e)),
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
bool LayerTiles::add(const FrameDrawing& frame, const std::vector<SDL_Rect>& within) {
  frame_ = &frame;
  const Letterbox& box = frame_->box;
  const LogicalRect v = box.view();
  const auto& layers = frame_->layers;
  bool opaqueBase = false;
  findHiddenRows();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Sprite& s = *layers[i].sprite;
    const LayerCover cover = coverInFrontOf(i);
    if (cover.whole) continue;
    const TexturePiece* piece = textures_.layer(s, box.scale);
    // Drawn without blending: the first, opaque throughout.
    const bool opaque = i == 0 && piece != nullptr && piece->opaque && spansPlayArea(s);
    opaqueBase = opaqueBase || opaque;
    // The edge row is one texel of the texture as drawn: of the shrunk one
    // where the layer is shrunk.
    const double w = s.width, row = 1.0 / std::min<double>(std::max(1, s.density), box.scale);
    const double xoffset = static_cast<double>(layers[i].offset) / box.scale;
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

}  // namespace bf
