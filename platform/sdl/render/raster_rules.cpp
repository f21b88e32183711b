/*
 * Adjusts corners to the renderer's way of filling pixels and picks its texture format. The
 * renderer's software flag decides both. Corners must already be in output pixels, since the
 * adjustments work on fractions of a pixel.
 */
#include "platform/sdl/render/raster_rules.hpp"

#include <cmath>

namespace bf {

namespace {

// The first pixel whose centre lies at or beyond `edge`.
float firstPixelFrom(float edge) {
  // Pixel 10 has its centre at 10.5: an edge at 10.5 gives 10, one at 10.6 gives 11.
  return std::ceil(edge - 0.5f);
}

// A mirrored quad passes too; one turned by a quarter does not, as its first two corners differ in
// y.
bool upright(const SDL_Vertex* q) {
  return q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
         q[0].position.x == q[3].position.x && q[1].position.x == q[2].position.x;
}

}  // namespace

void snapUprightQuads(std::vector<SDL_Vertex>& corners) {
  for (std::size_t i = 0; i + 4 <= corners.size(); i += 4) {
    SDL_Vertex* q = &corners[i];
    if (!upright(q)) continue;
    for (int k = 0; k < 4; ++k) {
      q[k].position.x = firstPixelFrom(q[k].position.x);
      q[k].position.y = firstPixelFrom(q[k].position.y);
    }
  }
}

void keepOffPixelCentres(std::vector<SDL_Vertex>& corners) {
  constexpr float kHair = 1.0f / 256;
  auto off = [](float& v) {
    // Taking the floor makes this hold for negative positions as well: -0.5 is also a centre.
    if (v - std::floor(v) == 0.5f) v -= kHair;
  };
  for (SDL_Vertex& c : corners) {
    off(c.position.x);
    off(c.position.y);
  }
}

RasterRules RasterRules::of(SDL_Renderer* renderer) {
  return RasterRules(isSoftwareRenderer(renderer));
}

void RasterRules::placeCorners(std::vector<SDL_Vertex>& corners) const {
  if (software_)
    snapUprightQuads(corners);
  else
    keepOffPixelCentres(corners);
}

bool isSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Uint32 texturePixelFormat(SDL_Renderer* renderer, bool opaque) {
  const Uint32 decoded = SDL_PIXELFORMAT_RGBA32, windowOrder = SDL_PIXELFORMAT_ARGB8888;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 shown = window != nullptr ? SDL_GetWindowPixelFormat(window) : 0;
  // Without a window `shown` is 0, which matches neither format, so the choice is the same as for
  // a GL.
  if (!isSoftwareRenderer(renderer) || (shown != SDL_PIXELFORMAT_RGB888 && shown != windowOrder))
    return opaque ? windowOrder : decoded;
  return opaque ? shown : windowOrder;
}

}  // namespace bf
