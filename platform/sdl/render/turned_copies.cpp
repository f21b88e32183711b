#include "platform/sdl/render/turned_copies.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>

#include "platform/sdl/render/geometry.hpp"
#include "platform/sdl/render/raster_rules.hpp"

namespace bf {

namespace {

WindowPoint operator-(WindowPoint a, WindowPoint b) {
  return {a.x - b.x, a.y - b.y};
}
WindowPoint operator+(WindowPoint a, WindowPoint b) {
  return {a.x + b.x, a.y + b.y};
}
WindowPoint operator*(double k, WindowPoint a) {
  return {k * a.x, k * a.y};
}
double length(WindowPoint a) {
  return std::hypot(a.x, a.y);
}

WindowPoint at(const SDL_Vertex& v) {
  return {v.position.x, v.position.y};
}

Uint32 rgbOf(const SDL_Color& c) {
  return static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
}

bool sameColour(const std::array<SDL_Vertex, 4>& v) {
  for (const SDL_Vertex& c : v)
    if (rgbOf(c.color) != rgbOf(v[0].color) || c.color.a != v[0].color.a) return false;
  return true;
}

bool sameAlpha(const std::array<SDL_Vertex, 4>& v) {
  for (const SDL_Vertex& c : v)
    if (c.color.a != v[0].color.a) return false;
  return true;
}

}  // namespace

bool TurnedCopies::Key::operator==(const Key& o) const {
  return texture == o.texture && x == o.x && y == o.y && w == o.w && h == o.h && turn == o.turn &&
         stretch == o.stretch && colours == o.colours && alpha == o.alpha;
}

std::size_t TurnedCopies::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = reinterpret_cast<std::uintptr_t>(k.texture);
  for (std::uint64_t part :
       {static_cast<std::uint64_t>(k.x) << 32 | static_cast<Uint32>(k.y),
        static_cast<std::uint64_t>(k.w) << 32 | static_cast<Uint32>(k.h),
        static_cast<std::uint64_t>(k.turn) << 40 | static_cast<std::uint64_t>(k.alpha) << 32 |
            static_cast<Uint32>(k.stretch),
        static_cast<std::uint64_t>(k.colours[0]) << 32 | k.colours[1],
        static_cast<std::uint64_t>(k.colours[2]) << 32 | k.colours[3]}) {
    h ^= part;
    h *= 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
  }
  return static_cast<std::size_t>(h);
}

TurnedCopies::~TurnedCopies() {
  if (sheet_ != nullptr) SDL_DestroyTexture(sheet_);
}

namespace {

// What of a quad its copy is made from: the texture's part, in texels, that
// the quad spans (pulled in from a neighbour's edge by a fraction of a
// texel, it starts and ends in those), the logical units a texel across is
// drawn at, and whether its corners have colours of their own.
struct Part {
  int x = 0, y = 0, w = 0, h = 0;
  double perTexel = 0, stretch = 1;
  bool shaded = false, tinted = false;
};

bool opaqueWhite(const SDL_Color& c) {
  return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

bool partOf(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& v, bool tinted, Part& part) {
  const WindowPoint across = at(v[1]) - at(v[0]), down = at(v[3]) - at(v[0]);
  part.tinted = across.y == 0 && down.x == 0 && sameColour(v);
  if (part.tinted && (!tinted || opaqueWhite(v[0].color))) return false;  // a plain copy already
  const SDL_FPoint t0 = v[0].tex_coord, t2 = v[2].tex_coord;
  if (!sameAlpha(v) || v[1].tex_coord.x != t2.x || v[1].tex_coord.y != t0.y ||
      v[3].tex_coord.x != t0.x || v[3].tex_coord.y != t2.y)
    return false;
  int width = 0, height = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
  const double u0 = t0.x * width, u1 = t2.x * width, w0 = t0.y * height, w1 = t2.y * height;
  if (u1 <= u0 || w1 <= w0) return false;  // mirrored in the texture
  part.x = static_cast<int>(std::floor(u0 + 0.01));
  part.y = static_cast<int>(std::floor(w0 + 0.01));
  part.w = static_cast<int>(std::ceil(u1 - 0.01)) - part.x;
  part.h = static_cast<int>(std::ceil(w1 - 0.01)) - part.y;
  if (part.w <= 0 || part.h <= 0) return false;
  // Not mirrored on screen, with square corners. (A shrunk glyph's texels
  // are a little taller than wide, or wider than tall: the copy is
  // stretched so.)
  const double cross = across.x * down.y - across.y * down.x;
  const double dot = across.x * down.x + across.y * down.y;
  if (cross <= 0 || std::abs(dot) > 1e-3 * length(across) * length(down)) return false;
  part.perTexel = length(across) / part.w;
  part.stretch = length(down) / part.h / part.perTexel;
  part.shaded = !sameColour(v);
  return part.stretch >= 0.5 && part.stretch <= 2;
}

}  // namespace

SDL_Texture* TurnedCopies::upright(SDL_Texture* texture, std::array<SDL_Vertex, 4>& v,
                                   bool tinted) {
  Part part;
  if (!partOf(texture, v, tinted, part) || part.w > kLargest || part.h > kLargest) return nullptr;
  // One colour is laid on as it is drawn; colours corner by corner, on the copy.
  Key key{texture,
          part.x,
          part.y,
          part.w,
          part.h,
          0,
          static_cast<int>(std::lround(part.stretch * kStretchSteps)),
          {0xffffff, 0xffffff, 0xffffff, 0xffffff},
          255};
  if (part.shaded || part.tinted)
    key.colours = {rgbOf(v[0].color), rgbOf(v[1].color), rgbOf(v[2].color), rgbOf(v[3].color)};
  if (part.tinted) key.alpha = v[0].color.a;
  const WindowPoint across = at(v[1]) - at(v[0]), down = at(v[3]) - at(v[0]);
  const double degrees = std::atan2(across.y, across.x) * 180 / std::numbers::pi;
  key.turn = static_cast<int>(std::lround(degrees * kTurns / 360)) % kTurns;
  if (key.turn < 0) key.turn += kTurns;
  auto it = copies_.find(key);
  if (it == copies_.end()) {
    if (madeThisFrame_ >= kMostMadeAFrame) return nullptr;
    ++madeThisFrame_;
    const Copy copy = make(key);
    if (copy.at.w == 0 && wantsTaller_) return nullptr;  // made once the sheet has room
    it = copies_.emplace(key, copy).first;
  }
  const SDL_Rect spot = it->second.at;
  if (spot.w == 0) return nullptr;
  // On the sheet a texel's own part: SDL's software renderer reads a whole
  // texel from where a coordinate falls.
  const float wide = kSheetSize, tall = static_cast<float>(sheetRows_), nudge = 0.01f;
  const float s0 = (spot.x + nudge) / wide, s1 = (spot.x + spot.w + nudge) / wide;
  const float r0 = (spot.y + nudge) / tall, r1 = (spot.y + spot.h + nudge) / tall;
  const WindowPoint middle = at(v[0]) + 0.5 * across + 0.5 * down;
  const double halfWidth = spot.w * part.perTexel / 2, halfHeight = spot.h * part.perTexel / 2;
  const SDL_Color colour = part.tinted   ? SDL_Color{255, 255, 255, 255}
                           : part.shaded ? SDL_Color{255, 255, 255, v[0].color.a}
                                         : v[0].color;
  const float left = static_cast<float>(middle.x - halfWidth);
  const float right = static_cast<float>(middle.x + halfWidth);
  const float top = static_cast<float>(middle.y - halfHeight);
  const float bottom = static_cast<float>(middle.y + halfHeight);
  v[0] = {{left, top}, colour, {s0, r0}};
  v[1] = {{right, top}, colour, {s1, r0}};
  v[2] = {{right, bottom}, colour, {s1, r1}};
  v[3] = {{left, bottom}, colour, {s0, r1}};
  return sheet_;
}

// Room on the sheet, shelf by shelf. A full sheet makes no more copies:
// the images the game turns are few, and once every texture copied from has
// gone (the window drawing at a new size) the sheet is begun afresh.
bool TurnedCopies::place(int width, int height, SDL_Rect& at) {
  makeSheet();
  if (sheet_ == nullptr) return false;
  if (copies_.empty()) shelfX_ = shelfY_ = shelfHeight_ = 0;
  if (shelfX_ + width > kSheetSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (width > kSheetSize || shelfY_ + height > kSheetSize) return false;
  if (shelfY_ + height > sheetRows_) {
    wantsTaller_ = true;
    return false;
  }
  at = {shelfX_, shelfY_, width, height};
  shelfX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

// The part turned about its middle into a clear texture just large enough,
// its corners' colours laid on it, with the source's blend and tint set
// aside meanwhile.
TurnedCopies::Copy TurnedCopies::make(const Key& key) {
  const double radians = key.turn * 2 * std::numbers::pi / kTurns;
  const double c = std::cos(radians), s = std::sin(radians);
  const double tall = key.h * static_cast<double>(key.stretch) / kStretchSteps;
  // Every pixel whose middle the turned part covers lies inside its bounds.
  const int width = static_cast<int>(std::ceil(key.w * std::abs(c) + tall * std::abs(s) - 1e-6));
  const int height = static_cast<int>(std::ceil(key.w * std::abs(s) + tall * std::abs(c) - 1e-6));
  int textureWidth = 0, textureHeight = 0;
  Copy copy;
  if (SDL_QueryTexture(key.texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0 ||
      !place(width, height, copy.at))
    return {};
  // Clockwise from the top-left, turned clockwise on screen about the middle.
  std::array<SDL_Vertex, 4> corners{};
  const double corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    const double x = (corner[i][0] - 0.5) * key.w, y = (corner[i][1] - 0.5) * tall;
    corners[i].position = {static_cast<float>(copy.at.x + width / 2.0 + x * c - y * s),
                           static_cast<float>(copy.at.y + height / 2.0 + x * s + y * c)};
    const Uint32 rgb = key.colours[i];
    corners[i].color = {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                        static_cast<Uint8>(rgb), key.alpha};
    // A hair into the texels (but for the texture's own far edges, which
    // are exact): SDL's software renderer reads the texel a coordinate falls
    // in, and an exact edge may fall a float's rounding short, a row or a
    // column off.
    constexpr double kNudge = 0.01;
    corners[i].tex_coord = {
        static_cast<float>(std::min(1.0, (key.x + corner[i][0] * key.w + kNudge) / textureWidth)),
        static_cast<float>(std::min(1.0, (key.y + corner[i][1] * key.h + kNudge) / textureHeight))};
  }
  pending_.push_back({key.texture, corners, copy.at});
  ++changes_;
  return copy;
}

void TurnedCopies::makeSheet() {
  if (sheet_ != nullptr) return;
  sheet_ = SDL_CreateTexture(renderer_, texturePixelFormat(renderer_), SDL_TEXTUREACCESS_TARGET,
                             kSheetSize, sheetRows_);
  if (sheet_ != nullptr) SDL_SetTextureScaleMode(sheet_, SDL_ScaleModeLinear);
}

void TurnedCopies::endFrame() {
  madeThisFrame_ = 0;
  if (wantsTaller_) growSheet();
}

// The copies made so far keep their places, copied texel for texel to the
// top of a sheet twice as tall; the quads drawn from the old one are drawn
// from the new one from the next frame on.
void TurnedCopies::growSheet() {
  wantsTaller_ = false;
  if (sheet_ == nullptr || sheetRows_ >= kSheetSize) return;
  const int rows = std::min(kSheetSize, 2 * sheetRows_);
  SDL_Texture* taller = SDL_CreateTexture(renderer_, texturePixelFormat(renderer_),
                                          SDL_TEXTUREACCESS_TARGET, kSheetSize, rows);
  if (taller == nullptr) return;
  SDL_SetTextureScaleMode(taller, SDL_ScaleModeLinear);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  bool copied = SDL_SetRenderTarget(renderer_, taller) == 0;
  if (copied) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer_);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(sheet_, &blend);
    SDL_SetTextureBlendMode(sheet_, SDL_BLENDMODE_NONE);
    const SDL_Rect old{0, 0, kSheetSize, sheetRows_};
    copied = SDL_RenderCopy(renderer_, sheet_, &old, &old) == 0;
    SDL_SetTextureBlendMode(sheet_, blend);
    SDL_SetTextureBlendMode(taller, blend);
  }
  SDL_SetRenderTarget(renderer_, target);
  if (!copied) {
    SDL_DestroyTexture(taller);
    return;
  }
  SDL_DestroyTexture(sheet_);
  sheet_ = taller;
  sheetRows_ = rows;
  ++changes_;
}

// The copies asked for this frame, each drawn into its place on the sheet,
// cleared first, with its source's blend set aside meanwhile: one switch
// of the render target for them all.
void TurnedCopies::drawPending() {
  if (pending_.empty()) return;
  const int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, sheet_) == 0) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const Pending& p : pending_) {
      SDL_RenderSetClipRect(renderer_, &p.at);
      SDL_RenderFillRect(renderer_, &p.at);
      SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
      SDL_GetTextureBlendMode(p.source, &blend);
      SDL_SetTextureBlendMode(p.source, SDL_BLENDMODE_NONE);
      SDL_RenderGeometry(renderer_, p.source, p.corners.data(), 4, order, 6);
      SDL_SetTextureBlendMode(p.source, blend);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  SDL_SetRenderTarget(renderer_, target);
  pending_.clear();
}

void TurnedCopies::forget(SDL_Texture* texture) {
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                [&](const Pending& p) { return p.source == texture; }),
                 pending_.end());
  for (auto it = copies_.begin(); it != copies_.end();)
    it = it->first.texture == texture ? copies_.erase(it) : std::next(it);
}

}  // namespace bf
