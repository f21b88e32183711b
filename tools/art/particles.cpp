/*
 * Draws three white particle sprites, a flare, a spark and a ring, from formulas that give the
 * alpha at a point instead of from shapes. The formulas may exceed 1, because the shared fill
 * clamps them.
 */
#include <cmath>

#include "families.hpp"
#include "raster.hpp"

namespace art {

namespace {

// Particles are white; only their alpha carries the shape.
void drawAlpha(Canvas& c, const std::function<float(Vec2)>& alpha) {
  flood(c, [&alpha](Vec2 p) { return withAlpha(kWhite, clamp01(alpha(p))); });
}

void drawFlare(ArtWriter& out) {
  Artwork art({"pt_flare", 1, 64, 64, 32, 32});
  drawAlpha(art.frame(0), [](Vec2 p) {
    const float r = length(p - Vec2{32, 32}) / 31.0f;
    // Must come before the power below: past the rim its base is negative, and a negative base
    // with a fractional exponent gives NaN.
    if (r >= 1) return 0.0f;
    const float halo = std::pow(1.0f - r, 1.8f) * 0.85f;
    const float core = std::exp(-r * r * 18.0f);
    return halo + core;
  });
  out.write(art);
}

void drawSpark(ArtWriter& out) {
  Artwork art({"pt_spark", 1, 32, 32, 16, 16});
  drawAlpha(art.frame(0), [](Vec2 p) {
    const Vec2 q = p - Vec2{16, 16};
    const float ax = std::abs(q.x), ay = std::abs(q.y);
    // Four thin rays that taper to points, plus a small bright middle.
    const float rays = std::max(std::exp(-ay * ay * 1.6f) * clamp01(1.0f - ax / 15.0f),
                                std::exp(-ax * ax * 1.6f) * clamp01(1.0f - ay / 15.0f));
    const float r = length(q);
    // A fainter glow along the diagonals, where ax equals ay, gone 8 units from the middle.
    const float diagonal = std::exp(-std::abs(ax - ay) * 1.4f) * clamp01(1.0f - r / 8.0f) * 0.45f;
    return std::max(rays, diagonal) + std::exp(-r * r * 0.12f) * 0.6f;
  });
  out.write(art);
}

void drawRing(ArtWriter& out) {
  Artwork art({"pt_ring", 1, 128, 128, 64, 64});
  drawAlpha(art.frame(0), [](Vec2 p) {
    const float r = length(p - Vec2{64, 64});
    // Distance from the ring's centre line. At d = 0 the two falloffs add up to 1.25, clamped to
    // solid white; the wider one leaves a soft glow around it.
    const float d = r - 56.0f;
    return (std::exp(-d * d / 6.0f) + std::exp(-d * d / 30.0f) * 0.25f) *
           smoothstep(63.5f, 60.0f, r);
  });
  out.write(art);
}

}  // namespace

void drawParticles(ArtWriter& out) {
  drawFlare(out);
  drawSpark(out);
  drawRing(out);
}

}  // namespace art
