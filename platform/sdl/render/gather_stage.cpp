#include "platform/sdl/render/gather_stage.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/font.hpp"
#include "engine/sprite.hpp"
#include "platform/sdl/render/quad_corners.hpp"
#include "platform/sdl/render/quad_cuts.hpp"

namespace bf {

namespace {

// SDL's software renderer reads the texel a texture coordinate falls in
// (an upright quad as a copy of whole texels, a turned or shaded one texel
// by texel): a glyph's cell edge, on an exact texel edge, may fall a float's
// rounding short and read the clear row above the glyph in place of its
// last one (the foot of an L, the bottom of a digit). Nudged a hundredth of
// a texel on, each edge reads the cell's own texels.
void intoTexels(Quad& q) {
  constexpr double kNudge = 0.01;
  q.u0 += kNudge;
  q.u1 += kNudge;
  q.v0 += kNudge;
  q.v1 += kNudge;
}

Quad solidRect(double x1, double y1, double x2, double y2) {
  Quad q;
  q.x = {x1, x2, x2, x1};
  q.y = {y1, y1, y2, y2};
  return q;
}

}  // namespace

GatherStage::GatherStage(FrameDrawing& frame, const FontBank& fonts, TextureCache& textures,
                         const RasterRules& rules)
    : frame_(frame), fonts_(fonts), textures_(textures), rules_(rules) {}

void GatherStage::background(const Sprite& s, double xoffset) {
  if (s.width <= 0) return;
  // Whole pixels: the cached backdrop is composed again only when a layer
  // has moved by one.
  const double scale = frame_.box.scale;
  const TexturePiece* piece = textures_.layer(s, scale);
  frame_.layers.push_back(
      {&s, std::lround(xoffset * scale), piece != nullptr ? piece->texture : nullptr});
}

// A quad of everything but the layers, for the frame to place at its end
// (see StillScene). SDL's software renderer draws a turned image slowly:
// where the rules say so, a small one is drawn from a turned copy.
void GatherStage::addQuad(const Quad& q, SDL_Texture* texture, const TexturePiece& piece,
                          double alpha, Blend blend, bool whiteTexels) {
  SDL_Texture* const drawnFrom = texture;
  const bool clipped = !beyond_;
  std::array<SDL_Vertex, 4> v = cornersOf(q, piece, alpha);
  bool turnedCopy = false, tintedCopy = false;
  SDL_Texture* upright = unmirrored(textures_, rules_, texture, v);
  // A tinted or faded copy is copied at its own size where the image was.
  const bool oneColour = std::all_of(v.begin(), v.end(), [&](const SDL_Vertex& c) {
    return std::memcmp(&c.color, &v[0].color, sizeof c.color) == 0;
  });
  const bool uprightQuad =
      oneColour && v[0].position.y == v[1].position.y && v[0].position.x == v[3].position.x;
  const bool unscaled = texture == nullptr || copiedUnscaled(v, piece);
  if (upright != texture) {
    texture = upright;
  } else if (rules_.copiesTurned() && texture != nullptr) {
    if (SDL_Texture* turned = textures_.turned(texture, v, blend == Blend::Normal)) {
      texture = turned;
      (uprightQuad ? tintedCopy : turnedCopy) = true;
    }
  }
  const SDL_BlendMode mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  FrameQuad& f = frame_.quads.emplace_back();
  f.texture = texture;
  f.blend = mode;
  f.clipped = clipped;
  // A tint changes an opaque image's colour, never its opacity.
  f.opaque = piece.opaque && blend == Blend::Normal && alpha >= 1 && !turnedCopy;
  f.oneColour = whiteTexels && oneColour && texture == drawnFrom;
  f.corners = v;
  f.bounds = VertexBounds::of(v);
  const bool hidesInside = blend == Blend::Normal && alpha >= 1 && !turnedCopy;
  f.cover = f.opaque                                  ? coverOf(q, clipped)
            : hidesInside && !piece.opaqueBox.empty() ? middleCoverOf(q, piece, clipped)
                                                      : SDL_Rect{0, 0, 0, 0};
  f.cutsExactly =
      texture == nullptr || (tintedCopy ? unscaled : !turnedCopy && copiedUnscaled(v, piece));
  f.keyed();
}

// An upright quad whose texels, snapped to whole pixels as SDL's software
// renderer snaps it, fill a pixel each; true for a turned one, too.
bool GatherStage::copiedUnscaled(const std::array<SDL_Vertex, 4>& v,
                                 const TexturePiece& piece) const {
  if (v[0].position.y != v[1].position.y || v[0].position.x != v[3].position.x) return true;
  const Letterbox& box = frame_.box;
  auto pixel = [](double at) { return std::ceil(at - 0.5); };
  const double across = pixel(box.windowX(v[1].position.x)) - pixel(box.windowX(v[0].position.x));
  const double down = pixel(box.windowY(v[3].position.y)) - pixel(box.windowY(v[0].position.y));
  const double texelsAcross = (v[1].tex_coord.x - v[0].tex_coord.x) * piece.textureWidth;
  const double texelsDown = (v[3].tex_coord.y - v[0].tex_coord.y) * piece.textureHeight;
  return std::abs(std::abs(across) - std::abs(texelsAcross)) < 0.01 &&
         std::abs(std::abs(down) - std::abs(texelsDown)) < 0.01;
}

// An opaque, axis-aligned quad hides the backdrop under it: the whole
// pixels it covers, if worth cutting the backdrop around.
SDL_Rect GatherStage::coverOf(const Quad& q, bool clipped) const {
  const SDL_Rect none{0, 0, 0, 0};
  if (q.x[0] != q.x[3] || q.x[1] != q.x[2] || q.y[0] != q.y[1] || q.y[2] != q.y[3]) return none;
  const Letterbox& box = frame_.box;
  const double x0 = box.windowX(std::min(q.x[0], q.x[1]));
  const double x1 = box.windowX(std::max(q.x[0], q.x[1]));
  const double y0 = box.windowY(std::min(q.y[0], q.y[2]));
  const double y1 = box.windowY(std::max(q.y[0], q.y[2]));
  SDL_Rect r{static_cast<int>(std::ceil(x0)), static_cast<int>(std::ceil(y0)), 0, 0};
  r.w = static_cast<int>(std::floor(x1)) - r.x;
  r.h = static_cast<int>(std::floor(y1)) - r.y;
  if (clipped) {
    const SDL_Rect area = box.playArea();
    if (!SDL_IntersectRect(&r, &area, &r)) return none;
  }
  // Only large ones are worth cutting the backdrop around.
  const double least = 0.01 * box.outputWidth * box.outputHeight;
  if (r.w <= 0 || r.h <= 0 || static_cast<double>(r.w) * r.h < least) return none;
  return r;
}

// An upright image opaque in its middle (a panel within its rounded edges)
// hides the backdrop there: the whole pixels of the middle, if worth it.
SDL_Rect GatherStage::middleCoverOf(const Quad& q, const TexturePiece& piece, bool clipped) const {
  const SDL_Rect none{0, 0, 0, 0};
  if (q.x[0] != q.x[3] || q.x[1] != q.x[2] || q.y[0] != q.y[1] || q.y[2] != q.y[3]) return none;
  if (q.u0 == q.u1 || q.v0 == q.v1) return none;
  const TexelBox& b = piece.opaqueBox;
  const double left = std::max(std::min(q.u0, q.u1), static_cast<double>(b.x));
  const double right = std::min(std::max(q.u0, q.u1), static_cast<double>(b.x + b.width));
  const double top = std::max(std::min(q.v0, q.v1), static_cast<double>(b.y));
  const double bottom = std::min(std::max(q.v0, q.v1), static_cast<double>(b.y + b.height));
  if (left >= right || top >= bottom) return none;
  auto across = [&](double u) { return q.x[0] + (u - q.u0) / (q.u1 - q.u0) * (q.x[1] - q.x[0]); };
  auto down = [&](double v) { return q.y[0] + (v - q.v0) / (q.v1 - q.v0) * (q.y[3] - q.y[0]); };
  Quad middle = q;
  middle.x = {across(left), across(right), across(right), across(left)};
  middle.y = {down(top), down(top), down(bottom), down(bottom)};
  return coverOf(middle, clipped);
}

void GatherStage::spriteQuad(const Sprite& sprite, Quad q, double alpha, Blend blend) {
  const TexturePiece* piece = textures_.sprite(sprite, (q.u0 + q.u1) / 2);
  if (piece == nullptr) return;
  // A strip shrunk frame by frame has each frame's edges repeated beside
  // it: only within a frame is there anything to keep filtering from.
  if (kShrinkImages && piece->frameWidth > 0) {
    const double left = piece->x0 + piece->frameAt((q.u0 + q.u1) / 2) * piece->frameWidth;
    insetInner(q.u0, q.u1, left, left + piece->frameWidth, piece->halfTexelAcross());
  } else {
    insetInner(q.u0, q.u1, piece->x0, piece->x0 + piece->width, piece->halfTexelAcross());
  }
  insetInner(q.v0, q.v1, 0, piece->imageHeight, piece->halfTexelDown());
  if (rules_.widensToATexel()) widenToATexel(q.v0, q.v1, *piece);
  if (!cutToRows(q, piece->y0, piece->y0 + piece->height)) return;
  addQuad(q, piece->texture, *piece, alpha, blend);
}

// Less than a texel tall (a row of the image stretched, from a texture
// shrunk to its drawn size), an image is drawn by SDL's software renderer
// as flat colour: it reads the whole texel row its middle is in.
void GatherStage::widenToATexel(double& v0, double& v1, const TexturePiece& piece) {
  const double texel = 2 * piece.halfTexelDown();
  if (v1 - v0 >= texel) return;
  const double row = std::floor(((v0 + v1) / 2 - piece.y0) / texel);
  v0 = piece.y0 + row * texel;
  v1 = v0 + texel;
}

void GatherStage::flatQuad(Quad q, int colour, double alpha) {
  const TexturePiece* white = textures_.white();
  if (white == nullptr) return;
  q.colour = {colour, colour, colour, colour};
  q.u0 = q.v0 = 0;
  q.u1 = q.v1 = 1;
  // Drawn untextured: SDL's software renderer fills a rectangle of one colour
  // directly, where a stretched texel would be scaled through a scratch
  // surface the size of the rectangle.
  addQuad(q, nullptr, *white, alpha, blend_, true);
}

void GatherStage::image(const ImageDraw& d) {
  if (d.sprite != nullptr) spriteQuad(*d.sprite, imageQuad(d), d.alpha, blend_);
}

void GatherStage::imagePart(const ImagePartDraw& d) {
  if (d.sprite != nullptr) spriteQuad(*d.sprite, imagePartQuad(d), d.alpha, blend_);
}

void GatherStage::text(const TextDraw& d) {
  if (!fonts_.loaded() || d.text.empty()) return;
  const Font& font = fonts_.get(d.font);
  const TextureCache::FontTexture* made = textures_.font(font);
  if (made == nullptr) return;
  glyphs_.clear();
  textQuads(font, d, glyphs_);
  for (Quad& q : glyphs_) {
    if (kShrinkImages && !made->cells.empty()) {
      const TexelBox* cell = TextureCache::glyphCell(*made, q.u0, q.v0);
      if (cell == nullptr) continue;
      q.u0 = cell->x;
      q.v0 = cell->y;
      q.u1 = cell->x + cell->width;
      q.v1 = cell->y + cell->height;
      if (rules_.nudgesGlyphs()) intoTexels(q);
    }
    addQuad(q, made->piece.texture, made->piece, d.alpha, blend_, true);
  }
}

void GatherStage::line(double x1, double y1, double x2, double y2, double width, int colour,
                       double alpha) {
  flatQuad(lineQuad(x1, y1, x2, y2, width), colour, alpha);
}

void GatherStage::rect(double x1, double y1, double x2, double y2, bool outline, int colour,
                       double alpha) {
  if (!outline) {
    flatQuad(solidRect(x1, y1, x2, y2), colour, alpha);
    return;
  }
  const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  for (int i = 0; i < 4; ++i)
    flatQuad(lineQuad(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1), colour, alpha);
}

}  // namespace bf
