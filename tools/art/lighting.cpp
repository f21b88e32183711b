/*
 * Shades shapes as if their edges were raised, using the signed distance that a shape returns,
 * negative inside. bevelled wraps a paint and works out the light at each point from the distance
 * alone. fillEmbossed first builds a grid of heights, blurs it and lights its slopes, which
 * softens creases, and blends straight into the canvas. Both measure light against a flat face, so
 * flat areas keep their base colour.
 */
#include "lighting.hpp"

#include <cmath>

namespace art {

// Distance grows outwards, so its gradient points out of the shape. The differences need no
// division by the step, as the result is normalised.
Vec2 outwardAt(const Shape& shape, Vec2 p) {
  constexpr float e = 0.2f;
  return normalised({shape({p.x + e, p.y}) - shape({p.x - e, p.y}),
                     shape({p.x, p.y + e}) - shape({p.x, p.y - e})});
}

// Gives 1 for an edge facing the light, 0 side on and -1 facing away, provided outward has unit
// length.
float facing(Vec2 outward) {
  const float flatLight = std::sqrt(Light::kX * Light::kX + Light::kY * Light::kY);
  return (outward.x * Light::kX + outward.y * Light::kY) / flatLight;
}

// Returns a change in brightness from -shadow to highlight, and 0 once the point is a full bevel
// width inside. Points outside count as lying on the edge.
float bevelLight(const Shape& shape, Vec2 p, const Bevel& bevel) {
  const float inside = std::max(-shape(p), 0.0f);
  if (inside >= bevel.width) return 0;
  const float rim = 1.0f - inside / bevel.width;  // 1 at the edge, 0 where the slope ends
  // The slope fades smoothly to nothing at the inner end, so no line shows there. With width 8 and
  // steepness 1.4, a point 4 inside has rim 0.5 and slope about 0.49.
  const float slope = bevel.steepness * rim * std::sqrt(rim);
  const Vec2 out = outwardAt(shape, p);
  const float nx = out.x * slope, ny = out.y * slope;
  const float norm = std::sqrt(nx * nx + ny * ny + 1.0f);
  const float lambert = (nx * Light::kX + ny * Light::kY + Light::kZ) / norm;
  // A flat face gives exactly kZ and so no change; one turned straight to the light gives 1. Faces
  // turned away can fall below -1, hence the clamp.
  const float change = std::clamp((lambert - Light::kZ) / (1.0f - Light::kZ), -1.0f, 1.0f);
  return change > 0 ? change * bevel.highlight : change * bevel.shadow;
}

// The returned paint owns its shape and base, so it can outlive the caller's.
Paint bevelled(Shape shape, Paint base, Bevel bevel) {
  return [shape = std::move(shape), base = std::move(base), bevel](Vec2 p) {
    return lit(base(p), bevelLight(shape, p, bevel));
  };
}

}  // namespace art

#include "canvas.hpp"
#include "raster.hpp"

namespace art {

namespace {

// A small grid of floats over part of a canvas.
struct Field {
  int x0, y0, w, h;
  std::vector<float> v;
  // Unchecked, unlike get, which repeats the border values for positions outside the grid.
  float& at(int x, int y) { return v[static_cast<std::size_t>(y) * w + x]; }
  float get(int x, int y) const {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return v[static_cast<std::size_t>(y) * w + x];
  }
};

// Three rounds of averaging along rows, then columns, come close to a Gaussian blur. With radius
// 1, a lone 1 becomes three cells of 1/3 after the first row pass. A radius below 1 leaves the
// field as it was.
void boxBlur(Field& f, int radius) {
  if (radius < 1) return;
  std::vector<float> line;
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < f.h; ++y) {
      // Averages must read the old values while the row is being overwritten, so they come from a
      // copy.
      line.assign(f.v.begin() + static_cast<std::ptrdiff_t>(y) * f.w,
                  f.v.begin() + static_cast<std::ptrdiff_t>(y + 1) * f.w);
      for (int x = 0; x < f.w; ++x) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(x + k, 0, f.w - 1)];
        f.at(x, y) = sum * scale;
      }
    }
    for (int x = 0; x < f.w; ++x) {
      line.resize(f.h);
      for (int y = 0; y < f.h; ++y) line[y] = f.at(x, y);
      for (int y = 0; y < f.h; ++y) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(y + k, 0, f.h - 1)];
        f.at(x, y) = sum * scale;
      }
    }
  }
}

}  // namespace

void fillEmbossed(Canvas& canvas, const Shape& shape, const Paint& base, const Bevel& bevel,
                  float soften) {
  const float d = canvas.density();
  const Box& b = shape.bounds;
  Field height;
  // Covers the shape's bounds in pixels plus a margin of 2 for the blur and slopes, clipped to the
  // canvas. Left 10 at density 2 starts at pixel 18.
  height.x0 = std::max(0, static_cast<int>(std::floor(b.left * d)) - 2);
  height.y0 = std::max(0, static_cast<int>(std::floor(b.top * d)) - 2);
  height.w = std::min(canvas.width(), static_cast<int>(std::ceil(b.right * d)) + 2) - height.x0;
  height.h = std::min(canvas.height(), static_cast<int>(std::ceil(b.bottom * d)) + 2) - height.y0;
  // Nothing of the shape is on the canvas; a negative size must not reach assign.
  if (height.w <= 0 || height.h <= 0) return;
  height.v.assign(static_cast<std::size_t>(height.w) * height.h, 0.0f);
  for (int y = 0; y < height.h; ++y) {
    for (int x = 0; x < height.w; ++x) {
      const float t = clamp01(-shape(canvas.centreOf(x + height.x0, y + height.y0)) / bevel.width);
      // A rounded profile, steep at the edge and level at full depth: halfway in, the height is
      // already 0.75.
      height.at(x, y) = 1.0f - (1.0f - t) * (1.0f - t);
    }
  }
  boxBlur(height, static_cast<int>(std::lround(soften * d * 0.5f)));
  // Heights are fractions of the bevel width and the differences below span two pixels, so width *
  // d / 2 turns them into true slopes.
  const float slopeScale = bevel.steepness * bevel.width * d * 0.5f;
  for (int y = 0; y < height.h; ++y) {
    for (int x = 0; x < height.w; ++x) {
      const int px = x + height.x0, py = y + height.y0;
      const Vec2 p = canvas.centreOf(px, py);
      const float cover = coverage(shape(p), d);
      if (cover <= 0) continue;
      // Negated because a surface leans towards its downhill side: height rising to the right
      // tilts it left.
      const float nx = -(height.get(x + 1, y) - height.get(x - 1, y)) * slopeScale;
      const float ny = -(height.get(x, y + 1) - height.get(x, y - 1)) * slopeScale;
      const float norm = std::sqrt(nx * nx + ny * ny + 1.0f);
      const float lambert = (nx * Light::kX + ny * Light::kY + Light::kZ) / norm;
      const float change = std::clamp((lambert - Light::kZ) / (1.0f - Light::kZ), -1.0f, 1.0f);
      const float amount = change > 0 ? change * bevel.highlight : change * bevel.shadow;
      canvas.blend(px, py, lit(base(p), amount), cover);
    }
  }
}

}  // namespace art
