#include "platform/sdl/turned_copies.hpp"

#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

namespace bf {

namespace {

struct Point {
  double x, y;
};

Point operator-(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}
Point operator+(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
Point operator*(double k, Point a) {
  return {k * a.x, k * a.y};
}
double length(Point a) {
  return std::hypot(a.x, a.y);
}

Point at(const SDL_Vertex& v) {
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

bool TurnedCopies::Key::operator<(const Key& o) const {
  return std::tie(texture, x, y, w, h, turn, stretch, colours) <
         std::tie(o.texture, o.x, o.y, o.w, o.h, o.turn, o.stretch, o.colours);
}

SDL_Texture* TurnedCopies::upright(SDL_Texture* texture, std::array<SDL_Vertex, 4>& v) {
  const Point c0 = at(v[0]), across = at(v[1]) - c0, down = at(v[3]) - c0;
  const bool upright = across.y == 0 && down.x == 0;
  if (upright && sameColour(v)) return nullptr;  // drawn as a plain copy already
  if (!sameAlpha(v)) return nullptr;
  // The texture's part, in texels, as an upright rectangle of it.
  const SDL_FPoint t0 = v[0].tex_coord, t2 = v[2].tex_coord;
  if (v[1].tex_coord.x != t2.x || v[1].tex_coord.y != t0.y || v[3].tex_coord.x != t0.x ||
      v[3].tex_coord.y != t2.y)
    return nullptr;
  int textureWidth = 0, textureHeight = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0)
    return nullptr;
  const double u0 = t0.x * textureWidth, u1 = t2.x * textureWidth;
  const double w0 = t0.y * textureHeight, w1 = t2.y * textureHeight;
  if (u1 <= u0 || w1 <= w0) return nullptr;  // mirrored in the texture
  // The quad spans the texels it starts and ends in (the texture's part is
  // pulled in from a neighbour's edge by a fraction of a texel): not
  // mirrored on screen, with square corners, scaled alike both ways.
  Key key{texture,
          static_cast<int>(std::floor(u0 + 0.01)),
          static_cast<int>(std::floor(w0 + 0.01)),
          0,
          0,
          0,
          kStretchSteps,
          {0xffffff, 0xffffff, 0xffffff, 0xffffff}};
  // One colour is laid on as it is drawn; colours corner by corner, on the copy.
  const bool tinted = !sameColour(v);
  if (tinted)
    key.colours = {rgbOf(v[0].color), rgbOf(v[1].color), rgbOf(v[2].color), rgbOf(v[3].color)};
  key.w = static_cast<int>(std::ceil(u1 - 0.01)) - key.x;
  key.h = static_cast<int>(std::ceil(w1 - 0.01)) - key.y;
  if (key.w <= 0 || key.h <= 0 || key.w > kLargest || key.h > kLargest) return nullptr;
  const double perTexel = length(across) / key.w;
  const double cross = across.x * down.y - across.y * down.x;
  const double dot = across.x * down.x + across.y * down.y;
  if (cross <= 0 || std::abs(dot) > 1e-3 * length(across) * length(down)) return nullptr;
  // A shrunk glyph's texels are a little taller than wide, or wider than
  // tall: the copy is stretched so.
  const double stretch = length(down) / key.h / perTexel;
  if (stretch < 0.5 || stretch > 2) return nullptr;
  key.stretch = static_cast<int>(std::lround(stretch * kStretchSteps));
  const double degrees = std::atan2(across.y, across.x) * 180 / std::numbers::pi;
  key.turn = static_cast<int>(std::lround(degrees * kTurns / 360)) % kTurns;
  if (key.turn < 0) key.turn += kTurns;
  auto it = copies_.find(key);
  if (it == copies_.end()) {
    if (copies_.size() >= kMostCopies) clear();
    it = copies_.emplace(key, make(key)).first;
  }
  const Copy& copy = it->second;
  if (copy.texture == nullptr) return nullptr;
  const Point middle = c0 + 0.5 * across + 0.5 * down;
  const double halfWidth = copy.width * perTexel / 2, halfHeight = copy.height * perTexel / 2;
  const SDL_Color colour = tinted ? SDL_Color{255, 255, 255, v[0].color.a} : v[0].color;
  const float left = static_cast<float>(middle.x - halfWidth),
              right = static_cast<float>(middle.x + halfWidth);
  const float top = static_cast<float>(middle.y - halfHeight),
              bottom = static_cast<float>(middle.y + halfHeight);
  v[0] = {{left, top}, colour, {0, 0}};
  v[1] = {{right, top}, colour, {1, 0}};
  v[2] = {{right, bottom}, colour, {1, 1}};
  v[3] = {{left, bottom}, colour, {0, 1}};
  return copy.texture;
}

// The part turned about its middle into a clear texture just large enough,
// its corners' colours laid on it, with the source's blend and tint set
// aside meanwhile.
TurnedCopies::Copy TurnedCopies::make(const Key& key) {
  const double radians = key.turn * 2 * std::numbers::pi / kTurns;
  const double c = std::cos(radians), s = std::sin(radians);
  const double tall = key.h * static_cast<double>(key.stretch) / kStretchSteps;
  Copy copy;
  // Every pixel whose middle the turned part covers lies inside its bounds.
  copy.width = static_cast<int>(std::ceil(key.w * std::abs(c) + tall * std::abs(s) - 1e-6));
  copy.height = static_cast<int>(std::ceil(key.w * std::abs(s) + tall * std::abs(c) - 1e-6));
  Uint32 format = 0;
  int textureWidth = 0, textureHeight = 0;
  if (SDL_QueryTexture(key.texture, &format, nullptr, &textureWidth, &textureHeight) != 0)
    return {};
  SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(key.texture, &scaleMode);
  copy.texture =
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, copy.width, copy.height);
  if (copy.texture == nullptr) return {};
  SDL_SetTextureScaleMode(copy.texture, scaleMode);
  // Clockwise from the top-left, turned clockwise on screen about the middle.
  std::array<SDL_Vertex, 4> corners{};
  const double corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    const double x = (corner[i][0] - 0.5) * key.w, y = (corner[i][1] - 0.5) * tall;
    corners[i].position = {static_cast<float>(copy.width / 2.0 + x * c - y * s),
                           static_cast<float>(copy.height / 2.0 + x * s + y * c)};
    const Uint32 rgb = key.colours[i];
    corners[i].color = {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                        static_cast<Uint8>(rgb), 255};
    corners[i].tex_coord = {static_cast<float>((key.x + corner[i][0] * key.w) / textureWidth),
                            static_cast<float>((key.y + corner[i][1] * key.h) / textureHeight)};
  }
  const int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(key.texture, &blend);
  SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  bool drawn = SDL_SetRenderTarget(renderer_, copy.texture) == 0;
  if (drawn) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer_);
    drawn = SDL_RenderGeometry(renderer_, key.texture, corners.data(), 4, order, 6) == 0;
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(key.texture, blend);
  if (!drawn) {
    SDL_DestroyTexture(copy.texture);
    return {};
  }
  return copy;
}

void TurnedCopies::forget(SDL_Texture* texture) {
  constexpr int least = std::numeric_limits<int>::min();
  auto it = copies_.lower_bound(Key{texture, least, least, least, least, least, least, {}});
  while (it != copies_.end() && it->first.texture == texture) {
    if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
    it = copies_.erase(it);
  }
}

void TurnedCopies::clear() {
  for (auto& [key, copy] : copies_)
    if (copy.texture != nullptr) SDL_DestroyTexture(copy.texture);
  copies_.clear();
}

}  // namespace bf
