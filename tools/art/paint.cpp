/*
 * Builds fills as functions from a point to a colour. The gradients turn the point into a position
 * t and look it up in a ramp, which they own.
 */
#include "paint.hpp"

namespace art {

// The ramp needs at least one stop, in ascending order; t outside it takes the nearest end colour.
Rgba sample(const Ramp& ramp, float t) {
  if (t <= ramp.front().at) return ramp.front().colour;
  for (std::size_t i = 1; i < ramp.size(); ++i) {
    if (t <= ramp[i].at) {
      const float span = ramp[i].at - ramp[i - 1].at;
      const float local = span > 0 ? (t - ramp[i - 1].at) / span : 1.0f;
      return mix(ramp[i - 1].colour, ramp[i].colour, local);
    }
  }
  return ramp.back().colour;
}

Paint solid(Rgba colour) {
  return [colour](Vec2) { return colour; };
}

Paint linear(Vec2 from, Vec2 to, Ramp ramp) {
  const Vec2 axis = to - from;
  const float lengthSquared = dot(axis, axis);
  return [from, axis, lengthSquared, ramp = std::move(ramp)](Vec2 p) {
    // Projects p onto the axis: from (0, 0) to (10, 0), p = (5, 7) gives 50 / 100 = 0.5.
    return sample(ramp, dot(p - from, axis) / lengthSquared);
  };
}

Paint vertical(float top, float bottom, Ramp ramp) {
  return linear({0, top}, {0, bottom}, std::move(ramp));
}

Paint radial(Vec2 centre, float radius, Ramp ramp) {
  return elliptical(centre, radius, radius, std::move(ramp));
}

Paint elliptical(Vec2 centre, float radiusX, float radiusY, Ramp ramp) {
  return [centre, radiusX, radiusY, ramp = std::move(ramp)](Vec2 p) {
    const Vec2 q = p - centre;
    return sample(ramp, length({q.x / radiusX, q.y / radiusY}));
  };
}

}  // namespace art
