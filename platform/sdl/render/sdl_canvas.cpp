#include "platform/sdl/render/sdl_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/font.hpp"
#include "engine/sprite.hpp"
#include "platform/sdl/render/mirror_copies.hpp"
#include "platform/sdl/render/quad_cuts.hpp"
#include "platform/sdl/render/raster_rules.hpp"

namespace bf {

namespace {

SDL_Color vertexColour(int colour, double alpha) {
  const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return {static_cast<Uint8>(colourRed(colour)), static_cast<Uint8>(colourGreen(colour)),
          static_cast<Uint8>(colourBlue(colour)), a};
}

}  // namespace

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

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const FontBank& fonts, Log& log)
    : renderer_(renderer),
      fonts_(fonts),
      textures_(renderer, log),
      backdrop_(renderer),
      rules_(RasterRules::of(renderer)) {}

void SdlCanvas::beginFrame() {
  batch_.clear();
  backdropBatch_.clear();
  stillBatch_.clear();
  still_.beginFrame();
  covers_.clear();
  backdropArea_ = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  box_ = Letterbox::fit(outputWidth_, outputHeight_, insets_);
  if (kShrinkImages && textures_.setScale(box_.scale))
    textures_.spritesNotAt(box_.scale, wantedImages_);
  backdrop_.beginFrame(box_);
  takePreparedLayers();
  filling_ = {};
}

void SdlCanvas::endFrame() {
  textures_.makeTurnedCopies();
  backdropSubmissions_ = 0;
  const bool overCache = readyBackdrop();
  const bool inParts =
      overCache && onlyChanges_ && changes_.find(box_, still_.quads(), changed_, drawnAgain_);
  if (inParts && drawnAgain_.empty()) {
    submissions_ = backdropSubmissions_;  // only what was composed into the cache
    ++unchanged_;
  } else if (inParts && rules_.drawsInParts()) {
    submissions_ = backdropSubmissions_ + drawChanges();
    showChanges();
    ++inParts_;
  } else {
    drawBackdrop(overCache);
    drawLive();
    submissions_ = backdropSubmissions_ + batch_.submit(renderer_, box_, rules_);
    SDL_RenderPresent(renderer_);
  }
  changes_.shown(box_, still_.quads(), overCache);
  textures_.endFrame();
  const double windowPixels = box_.windowPixels();
  filled_ = {filling_.backdrop / windowPixels, filling_.composed / windowPixels,
             filling_.rest / windowPixels};
}

// The output pixels a layer's quad covers in the window.
double SdlCanvas::layerArea(const Quad& q) const {
  std::array<double, 4> x{}, y{};
  for (std::size_t i = 0; i < 4; ++i) {
    x[i] = box_.windowX(q.x[i]);
    y[i] = box_.windowY(q.y[i]);
  }
  return coveredArea(x, y, box_.windowRect());
}

// The play area, or the whole window, or `within` of either, in output
// pixels: where the quad may draw.
double SdlCanvas::areaOf(const FrameQuad& q, const SDL_Rect* within) const {
  std::array<double, 4> x{}, y{};
  for (std::size_t i = 0; i < 4; ++i) {
    x[i] = box_.windowX(q.corners[i].position.x);
    y[i] = box_.windowY(q.corners[i].position.y);
  }
  WindowRect clip = q.clipped ? box_.playAreaRect() : box_.windowRect();
  if (within != nullptr) {
    clip = clip.within(*within);
    if (clip.empty()) return 0;
  }
  return coveredArea(x, y, clip);
}

// The quad's corners as the batches take them: logical positions, colours
// with `alpha`, and texture coordinates 0..1 of the piece's texture.
std::array<SDL_Vertex, 4> SdlCanvas::cornersOf(const Quad& q, const TexturePiece& piece,
                                               double alpha) const {
  const int frame = piece.frameAt((q.u0 + q.u1) / 2);
  const float us[2] = {piece.textureU(q.u0, frame), piece.textureU(q.u1, frame)};
  const float vs[2] = {static_cast<float>((q.v0 - piece.y0) / piece.height),
                       static_cast<float>((q.v1 - piece.y0) / piece.height)};
  std::array<SDL_Vertex, 4> v{};
  for (int i = 0; i < 4; ++i) {
    v[i].position = {static_cast<float>(q.x[i]), static_cast<float>(q.y[i])};
    v[i].color = vertexColour(q.colour[i], alpha);
    v[i].tex_coord = {us[i == 1 || i == 2 ? 1 : 0], vs[i >= 2 ? 1 : 0]};
  }
  return v;
}

// SDL's software renderer flips a mirrored image slowly on every copy: where
// the rules say so, it is drawn from a mirrored copy of its texture.
SDL_Texture* SdlCanvas::unmirrored(SDL_Texture* texture, std::array<SDL_Vertex, 4>& v) {
  if (!rules_.copiesMirrored() || texture == nullptr || !mirroredAcross(v)) return texture;
  SDL_Texture* mirrored = textures_.mirrored(texture);
  if (mirrored == nullptr) return texture;
  drawFromMirroredCopy(v);
  return mirrored;
}

// A part of a background layer, for the backdrop's batch: across the whole
// window, blended unless the layer is opaque throughout.
void SdlCanvas::addLayerQuad(const Quad& q, const TexturePiece& piece, bool opaque) {
#ifndef __EMSCRIPTEN__  // only the benchmarks count, and the browser's page has no room
  if (meterFill_) backdropArea_ += layerArea(q);
#endif
  std::array<SDL_Vertex, 4> v = cornersOf(q, piece, 1);
  SDL_Texture* texture = unmirrored(piece.texture, v);
  backdropBatch_.addQuad(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, v, false);
}

// Everything else the frame draws, gathered for it to place at its end (see
// StillScene). SDL's software renderer draws a turned image slowly: where the
// rules say so, a small one is drawn from a turned copy.
void SdlCanvas::addQuad(const Quad& q, SDL_Texture* texture, const TexturePiece& piece,
                        double alpha, Blend blend) {
  const bool clipped = !beyond_;
  std::array<SDL_Vertex, 4> v = cornersOf(q, piece, alpha);
  bool turnedCopy = false;
  SDL_Texture* upright = unmirrored(texture, v);
  if (upright != texture) {
    texture = upright;
  } else if (rules_.copiesTurned() && texture != nullptr) {
    if (SDL_Texture* turned = textures_.turned(texture, v)) {
      texture = turned;
      turnedCopy = true;
    }
  }
  const SDL_BlendMode mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  FrameQuad& f = still_.add();
  f.texture = texture;
  f.blend = mode;
  f.clipped = clipped;
  // A tint changes an opaque image's colour, never its opacity.
  f.opaque = piece.opaque && blend == Blend::Normal && alpha >= 1 && !turnedCopy;
  f.corners = v;
  f.bounds = VertexBounds::of(v);
  f.cover = f.opaque ? coverOf(q, clipped) : SDL_Rect{0, 0, 0, 0};
  f.cutsExactly = texture == nullptr || (!turnedCopy && copiedUnscaled(v, piece));
}

// An upright quad whose texels, snapped to whole pixels as SDL's software
// renderer snaps it, fill a pixel each; true for a turned one, too.
bool SdlCanvas::copiedUnscaled(const std::array<SDL_Vertex, 4>& v,
                               const TexturePiece& piece) const {
  if (v[0].position.y != v[1].position.y || v[0].position.x != v[3].position.x) return true;
  auto pixel = [](double at) { return std::ceil(at - 0.5); };
  const double across = pixel(box_.windowX(v[1].position.x)) - pixel(box_.windowX(v[0].position.x));
  const double down = pixel(box_.windowY(v[3].position.y)) - pixel(box_.windowY(v[0].position.y));
  const double texelsAcross = (v[1].tex_coord.x - v[0].tex_coord.x) * piece.textureWidth;
  const double texelsDown = (v[3].tex_coord.y - v[0].tex_coord.y) * piece.textureHeight;
  return std::abs(std::abs(across) - std::abs(texelsAcross)) < 0.01 &&
         std::abs(std::abs(down) - std::abs(texelsDown)) < 0.01;
}

// What is drawn straight to the window, over the backdrop, in order.
void SdlCanvas::drawLive() {
  for (const FrameQuad& q : still_.quads()) {
    if (!q.live()) continue;
    batch_.addQuad(q.texture, q.blend, q.corners, q.clipped);
    if (meterFill_) filling_.rest += areaOf(q, nullptr);
  }
}

// Inside each rectangle where the frame differs from the one shown: the
// backdrop copied, and the live quads that reach into it drawn over it, cut
// to it. Returns the calls that took.
int SdlCanvas::drawChanges() {
  int calls = 0;
  const float margin = static_cast<float>(2 / box_.scale);  // the raster's snapping, and more
  for (const SDL_Rect& r : drawnAgain_) {
    filling_.backdrop += backdrop_.copyExcept(covers_, &r);
    calls += backdrop_.copiesLastTime();
    const VertexBounds area = box_.toVertexBounds(r);
    for (const FrameQuad& q : still_.quads()) {
      if (!q.live() || !q.bounds.overlaps(area, margin)) continue;
      batch_.addQuad(q.texture, q.blend, q.corners, q.clipped);
      if (meterFill_) filling_.rest += areaOf(q, &r);
    }
    calls += batch_.submit(renderer_, box_, rules_, &r);
  }
  return calls;
}

// The window, keeping its pixels, is told only of the rectangles drawn.
void SdlCanvas::showChanges() {
  SDL_RenderFlush(renderer_);
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
    SDL_UpdateWindowSurfaceRects(window, drawnAgain_.data(), static_cast<int>(drawnAgain_.size()));
}

void SdlCanvas::spriteQuad(const Sprite& sprite, Quad q, double alpha, Blend blend) {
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
void SdlCanvas::widenToATexel(double& v0, double& v1, const TexturePiece& piece) {
  const double texel = 2 * piece.halfTexelDown();
  if (v1 - v0 >= texel) return;
  const double row = std::floor(((v0 + v1) / 2 - piece.y0) / texel);
  v0 = piece.y0 + row * texel;
  v1 = v0 + texel;
}

void SdlCanvas::flatQuad(Quad q, int colour, double alpha) {
  const TexturePiece* white = textures_.white();
  if (white == nullptr) return;
  q.colour = {colour, colour, colour, colour};
  q.u0 = q.v0 = 0;
  q.u1 = q.v1 = 1;
  // Drawn untextured: SDL's software renderer fills a rectangle of one colour
  // directly, where a stretched texel would be scaled through a scratch
  // surface the size of the rectangle.
  addQuad(q, nullptr, *white, alpha, blend_);
}

void SdlCanvas::image(const ImageDraw& d) {
  if (d.sprite != nullptr) spriteQuad(*d.sprite, imageQuad(d), d.alpha, blend_);
}

void SdlCanvas::imagePart(const ImagePartDraw& d) {
  if (d.sprite != nullptr) spriteQuad(*d.sprite, imagePartQuad(d), d.alpha, blend_);
}

void SdlCanvas::text(const TextDraw& d) {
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
    addQuad(q, made->piece.texture, made->piece, d.alpha, blend_);
  }
}

void SdlCanvas::line(double x1, double y1, double x2, double y2, double width, int colour,
                     double alpha) {
  flatQuad(lineQuad(x1, y1, x2, y2, width), colour, alpha);
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, bool outline, int colour,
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
