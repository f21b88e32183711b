/*
 * Holds what the landscape layers share: the canvas they start from, ridges and the ground or sky
 * cut along them, plants and stones, and the check made before a layer is written. Shapes are
 * returned unpainted, for the caller to combine and fill. Heights are in scene units with y
 * growing downwards, and ridges repeat after kSceneW, which is what lets the ground meet itself at
 * the edges.
 */
#include "scenery.hpp"

#include <cmath>

#include "noise.hpp"
#include "raster.hpp"

namespace art {

Artwork backdrop(int index, float width, int colours) {
  SpriteInfo info("bg_" + std::to_string(index), 1, width, kSceneBottom - kSceneTop, 0, kMargin, 1);
  // Makes the canvas start at kSceneTop, so drawing code can use scene heights directly.
  info.canvasTop = kSceneTop;
  info.palette = colours;
  return Artwork(std::move(info));
}

namespace {

float difference(const Rgba& a, const Rgba& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

}  // namespace

// Compares the colour step from the last column to the first with the average step between
// neighbouring columns. About 1 means the seam looks like any other place. The small constants
// keep a flat picture from dividing 0 by 0, and the canvas must be at least two pixels wide.
float seamMismatch(const Canvas& c) {
  double seam = 0, usual = 0;
  for (int y = 0; y < c.height(); ++y) {
    seam += difference(c.at(c.width() - 1, y), c.at(0, y));
    for (int x = 1; x < c.width(); ++x) usual += difference(c.at(x - 1, y), c.at(x, y));
  }
  usual /= static_cast<double>(c.width() - 1);
  return static_cast<float>((seam + 1e-3) / (usual + 1e-3));
}

void writeTilingLayer(ArtWriter& out, const Artwork& art) {
  const float mismatch = seamMismatch(art.frame(0));
  // A seam more than three times as rough as the rest is reported, and the art still goes on to
  // write.
  if (mismatch > 3.0f)
    out.reject(art.info().name + " does not tile sideways (edge mismatch " +
               std::to_string(mismatch) + ")");
  out.write(art);
}

float Ridge::operator()(float x) const {
  float y = base;
  for (const Wave& w : waves)
    y += w.amplitude * std::sin(kTau * static_cast<float>(w.cycles) * x / kSceneW + w.phase);
  if (roughness > 0)
    y += roughness * fractal2({x / kSceneW * static_cast<float>(grain), 0.5f}, 3, seed, grain);
  return y;
}

Paint groundShade(float top, Rgba high, Rgba low) {
  // `low` is reached at kSceneH and darkens from there to the bottom. `top` must be less than
  // kSceneH to keep the stops in order.
  return vertical(
      top, kSceneBottom,
      {{0, high}, {(kSceneH - top) / (kSceneBottom - top), low}, {1, mix(low, kBlack, 0.4f)}});
}

Shape groundBelow(std::function<float(float)> height) {
  return ground(std::move(height), 0, kSceneW, kSceneBottom + 1);
}

Shape skyAbove(std::function<float(float)> height, float top) {
  // The height is copied here, not moved, because the loop below still calls it.
  Shape below = groundBelow(height);
  float lowest = top;
  // Samples the surface at every unit for its lowest point, the largest y, so that the bounds take
  // in the deepest dip.
  for (float x = 0; x <= kSceneW; x += 1) lowest = std::max(lowest, height(x));
  return {[below = std::move(below), top](Vec2 p) { return std::max(-below(p), top - p.y); },
          {0, top, kSceneW, lowest + 2}};
}

float wrapX(float x) {
  // fmod keeps the sign of x, so -30 gives -30 and has to be moved up to kSceneW - 30.
  const float m = std::fmod(x, kSceneW);
  return m < 0 ? m + kSceneW : m;
}

float wrapDistance(float a, float b) {
  const float d = std::abs(wrapX(a) - wrapX(b));
  // The shorter way round: 10 and kSceneW - 10 are 20 apart.
  return std::min(d, kSceneW - d);
}

Shape pineTree(Vec2 foot, float height, float width, bool litHalf) {
  std::vector<Shape> parts;
  const float trunkH = height * 0.14f;
  parts.push_back(roundedRect(
      {foot.x - width * 0.07f, foot.y - trunkH * 1.6f, foot.x + width * 0.07f, foot.y}, 1));
  constexpr int kTiers = 3;
  for (int i = 0; i < kTiers; ++i) {
    const float t = static_cast<float>(i) / kTiers;
    // Tiers overlap so that no gap opens between them. For height 100 they span 14..79, 32..90 and
    // 50..100 above the foot.
    const float bottom = foot.y - trunkH - (height - trunkH) * t * 0.62f;
    const float top = foot.y - height + (height - trunkH) * (0.12f * (kTiers - 1 - i));
    const float half = width * 0.5f * (1.0f - t * 0.28f);
    parts.push_back(grown(polygon({{foot.x, top},
                                   {foot.x + half, bottom},
                                   {foot.x + half * 0.35f, bottom - half * 0.12f},
                                   {foot.x - half * 0.35f, bottom - half * 0.12f},
                                   {foot.x - half, bottom}}),
                          1.0f));
  }
  Shape tree = unite(std::move(parts));
  if (!litHalf) return tree;
  const float cut = foot.x - width * 0.04f;
  return intersect(tree, polygon({{cut, foot.y - height - 10},
                                  {cut - width * 0.5f - 10, foot.y - height - 10},
                                  {cut - width * 0.5f - 10, foot.y + 2},
                                  {cut - width * 0.12f, foot.y + 2}}));
}

Shape bushCrown(Vec2 centre, float radius, std::uint32_t seed, int lobes) {
  Rng rng(seed);
  std::vector<Shape> discs{circle(centre, radius * 0.72f)};
  for (int i = 0; i < lobes; ++i) {
    const float a = kPi + kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(lobes);
    const float r = radius * rng.range(0.38f, 0.55f);
    // Going out by radius - r makes each lobe just touch the full radius before it is lowered a
    // little.
    discs.push_back(circle(centre + polar(radius - r, a) + Vec2{0, radius * 0.15f}, r));
  }
  discs.push_back(roundedRect(
      {centre.x - radius, centre.y, centre.x + radius, centre.y + radius * 0.55f}, radius * 0.3f));
  return unite(std::move(discs));
}

Shape stoneShape(Vec2 foot, float width) {
  const float w = width, x = foot.x, y = foot.y;
  // Growing by 3 rounds the corners and adds 3 on all sides, so a width of 40 comes out 46 wide
  // and reaches 3 below the foot.
  return grown(polygon({{x - w * 0.5f, y},
                        {x - w * 0.3f, y - w * 0.35f},
                        {x + w * 0.1f, y - w * 0.45f},
                        {x + w * 0.5f, y}}),
               3);
}

void fillTwoTone(Canvas& c, const Shape& shape, float axisX, Rgba body, Rgba lit) {
  fill(c, shape, body);
  const Box& b = shape.bounds;
  // The border between the tones leans: a shape 80 high is lit up to axisX + 20 at the top and
  // axisX - 20 at the bottom.
  const float slant = b.height() * 0.25f;
  fill(c,
       intersect(shape, polygon({{b.left - 2, b.top - 2},
                                 {axisX + slant, b.top - 2},
                                 {axisX - slant, b.bottom + 2},
                                 {b.left - 2, b.bottom + 2}})),
       lit);
}

void sprinkle(Canvas& c, const Sprinkle& s) {
  Rng rng(s.seed);
  for (int i = 0; i < s.count; ++i) {
    const Vec2 at{rng.range(s.area.left, s.area.right), rng.range(s.area.top, s.area.bottom)};
    const float r = rng.range(s.minRadius, s.maxRadius);
    const Rgba colour =
        s.colours[static_cast<std::size_t>(rng.below(static_cast<int>(s.colours.size())))];
    wrapped(c, at.x, r + 1, [&](float x) { fill(c, circle({x, at.y}, r), colour); });
  }
}

}  // namespace art
