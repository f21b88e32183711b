#include "platform/sdl/sdl_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/font.hpp"
#include "engine/sprite.hpp"

namespace bf {

namespace {

SDL_Color vertexColour(int colour, double alpha) {
  const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return {static_cast<Uint8>(colourRed(colour)), static_cast<Uint8>(colourGreen(colour)),
          static_cast<Uint8>(colourBlue(colour)), a};
}

// Linear filtering reads half a texel beyond a quad's texture rectangle;
// where that rectangle borders other texels (the next frame of a strip, the
// rest of an image drawn in part) it is pulled in by that half texel.
void insetInner(double& lo, double& hi, double min, double max) {
  if (hi - lo <= 1) return;
  if (lo > min) lo += 0.5;
  if (hi < max) hi -= 0.5;
}

// Cuts the quad to the texture rows lo .. hi, moving its corners along its
// sides to match; false if nothing is left. What is cut away would have
// drawn fully transparent texels, which change nothing.
bool cutToRows(Quad& q, double lo, double hi) {
  if (q.v0 >= lo && q.v1 <= hi) return true;
  if (q.v1 <= lo || q.v0 >= hi || q.v1 <= q.v0) return false;
  const double a = (std::max(q.v0, lo) - q.v0) / (q.v1 - q.v0);
  const double b = (std::min(q.v1, hi) - q.v0) / (q.v1 - q.v0);
  const Quad was = q;
  auto along = [&](int from, int to, double t, int into) {
    q.x[into] = was.x[from] + (was.x[to] - was.x[from]) * t;
    q.y[into] = was.y[from] + (was.y[to] - was.y[from]) * t;
  };
  along(0, 3, a, 0);  // left side, top down
  along(1, 2, a, 1);  // right side
  along(1, 2, b, 2);
  along(0, 3, b, 3);
  q.v0 = std::max(q.v0, lo);
  q.v1 = std::min(q.v1, hi);
  return true;
}

Quad solidRect(double x1, double y1, double x2, double y2) {
  Quad q;
  q.x = {x1, x2, x2, x1};
  q.y = {y1, y1, y2, y2};
  return q;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const FontBank& fonts, Log& log)
    : renderer_(renderer), fonts_(fonts), textures_(renderer, log) {}

void SdlCanvas::beginFrame() {
  batch_.clear();
  SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  box_ = Letterbox::fit(outputWidth_, outputHeight_, insets_);
  filling_ = {};
}

void SdlCanvas::endFrame() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  filling_.backdrop += static_cast<double>(outputWidth_) * outputHeight_;
  submissions_ = batch_.submit(renderer_, box_);
  SDL_RenderPresent(renderer_);
  const double windowPixels = static_cast<double>(outputWidth_) * outputHeight_;
  filled_ = {filling_.backdrop / windowPixels, filling_.composed / windowPixels,
             filling_.rest / windowPixels};
}

void SdlCanvas::meter(const Quad& q, bool clipped) {
  std::array<double, 4> x{}, y{};
  for (std::size_t i = 0; i < 4; ++i) {
    x[i] = box_.left + q.x[i] * box_.scale;
    y[i] = box_.top + q.y[i] * box_.scale;
  }
  const PixelRect clip =
      clipped
          ? PixelRect{box_.left, box_.top, box_.left + box_.width, box_.top + box_.height}
          : PixelRect{0, 0, static_cast<double>(outputWidth_), static_cast<double>(outputHeight_)};
  (inBackground_ ? filling_.backdrop : filling_.rest) += coveredArea(x, y, clip);
}

void SdlCanvas::addQuad(const Quad& q, SDL_Texture* texture, const TexturePiece& piece,
                        double alpha, Blend blend) {
  const bool clipped = !beyond_ && !inBackground_;
  if (meterFill_) meter(q, clipped);
  const double us[4] = {q.u0, q.u1, q.u1, q.u0}, vs[4] = {q.v0, q.v0, q.v1, q.v1};
  std::array<SDL_Vertex, 4> v{};
  for (int i = 0; i < 4; ++i) {
    v[i].position = {static_cast<float>(q.x[i]), static_cast<float>(q.y[i])};
    v[i].color = vertexColour(q.colour[i], alpha);
    v[i].tex_coord = {static_cast<float>((us[i] - piece.x0) / piece.width),
                      static_cast<float>((vs[i] - piece.y0) / piece.height)};
  }
  batch_.addQuad(texture, blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, v,
                 clipped);
}

void SdlCanvas::spriteQuad(const Sprite& sprite, Quad q, double alpha, Blend blend) {
  const TexturePiece* piece = textures_.sprite(sprite, (q.u0 + q.u1) / 2);
  if (piece == nullptr) return;
  insetInner(q.u0, q.u1, piece->x0, piece->x0 + piece->width);
  insetInner(q.v0, q.v1, 0, piece->imageHeight);
  if (!cutToRows(q, piece->y0, piece->y0 + piece->height)) return;
  addQuad(q, piece->texture, *piece, alpha, blend);
}

void SdlCanvas::flatQuad(Quad q, int colour, double alpha) {
  const TexturePiece* white = textures_.white();
  if (white == nullptr) return;
  q.colour = {colour, colour, colour, colour};
  q.u0 = q.v0 = 0;
  q.u1 = q.v1 = 1;
  addQuad(q, white->texture, *white, alpha, blend_);
}

// One tile of a layer, with its top row stretched up to the window's top
// and, for a layer as tall as the play area, its bottom row down to the
// window's bottom, where the window reaches beyond the play area. Rows that
// hold nothing stretch to nothing.
void SdlCanvas::backgroundTile(const Sprite& s, double x) {
  spriteQuad(s, imageQuad({&s, 0, x + s.originX, s.originY, 1, 1, 0, kWhite, 1}), 1, Blend::Normal);
  const Rect v = view();
  const double row = 1.0 / std::max(1, s.density);
  if (v.top < 0)
    spriteQuad(s, imagePartQuad({&s, 0, 0, 0, s.width, row, x, v.top, kWhite, 1, 1, -v.top / row}),
               1, Blend::Normal);
  if (v.bottom > Canvas::kHeight && s.height >= Canvas::kHeight)
    spriteQuad(s,
               imagePartQuad({&s, 0, 0, s.height - row, s.width, row, x, s.height, kWhite, 1, 1,
                              (v.bottom - s.height) / row}),
               1, Blend::Normal);
}

void SdlCanvas::background(const Sprite& s, double xoffset) {
  // Tiled the same way as the software raster of headless screenshots,
  // from the window's left edge to its right.
  const double w = s.width;
  if (w <= 0) return;
  const Rect v = view();
  double start = v.left + std::fmod(xoffset - v.left, w);
  if (start > v.left) start -= w;
  inBackground_ = true;
  for (double x = start; x < v.right; x += w) backgroundTile(s, x);
  inBackground_ = false;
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
  const TexturePiece* piece = textures_.font(font);
  if (piece == nullptr) return;
  glyphs_.clear();
  textQuads(font, d, glyphs_);
  for (const Quad& q : glyphs_) addQuad(q, piece->texture, *piece, d.alpha, blend_);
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
