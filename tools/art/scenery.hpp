#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "artwork.hpp"
#include "canvas.hpp"
#include "paint.hpp"
#include "shape.hpp"

// Helpers shared by the backgrounds: every layer must tile sideways, the
// silhouettes every kSceneW units, the skies every kSkyW (wide enough that a
// landscape window shows their sun once). Each reaches kMargin above and
// below the play area (0..kSceneH), for the tallest windows (9:21) to show
// more of the place there.
namespace art {

constexpr float kSceneW = 960, kSceneH = 1600, kSkyW = 1920;
constexpr float kMargin = 320, kSceneTop = -kMargin, kSceneBottom = kSceneH + kMargin;

// A layer's picture: the skies' long gradients keep a palette of 256
// colours, the silhouettes' flatter tones need only half as many.
constexpr int kSkyColours = 256, kLayerColours = 128;
Artwork backdrop(int index, float width = kSceneW, int colours = kLayerColours);
// How far the picture's right edge is from running on into its left edge,
// relative to the usual step between neighbouring columns (about 1 or less
// for a seamless tile).
float seamMismatch(const Canvas& c);
// Writes a sideways-tiling layer, refusing one whose edges do not meet.
void writeTilingLayer(ArtWriter& out, const Artwork& art);

struct Wave {
  int cycles;  // whole cycles across the width, so the line tiles
  float amplitude;
  float phase;
};

// A height line y(x) made of waves and fine noise, repeating every kSceneW.
struct Ridge {
  float base;
  std::vector<Wave> waves;
  float roughness = 0;  // units of noise
  int grain = 32;       // noise cells across the width
  std::uint32_t seed = 1;

  float operator()(float x) const;
};

// A ground's colour from `top` (its highest point) to the play area's bottom,
// darkening on a little further below.
Paint groundShade(float top, Rgba high, Rgba low);
// Everything below the line down to the bottom of the scene.
Shape groundBelow(std::function<float(float)> height);
// Everything above the line, up to `top`.
Shape skyAbove(std::function<float(float)> height, float top);
// x folded into 0..kSceneW.
float wrapX(float x);
// The shortest sideways distance between two x on the repeating strip.
float wrapDistance(float a, float b);

// A pine tree standing at `foot`; `lit` keeps only its left (sunny) half.
Shape pineTree(Vec2 foot, float height, float width, bool litHalf = false);
// A round-topped broadleaf tree or bush made of overlapping discs.
Shape bushCrown(Vec2 centre, float radius, std::uint32_t seed, int lobes = 7);
// A low, rounded stone resting on `foot`, `width` across.
Shape stoneShape(Vec2 foot, float width);
// Fills a shape in two tones: its body, and a lighter cut on its left side
// (light comes from the top left), split at a slanted line through `axisX`.
void fillTwoTone(Canvas& c, const Shape& shape, float axisX, Rgba body, Rgba lit);

// Tiny lights scattered over a region, all inside the shape.
struct Sprinkle {
  Box area;
  int count;
  float minRadius, maxRadius;
  std::vector<Rgba> colours;
  std::uint32_t seed;
};
void sprinkle(Canvas& c, const Sprinkle& s);

}  // namespace art
