#pragma once

#include <functional>
#include <vector>

#include "colour.hpp"
#include "geometry.hpp"

namespace art {

// The colour of a fill at a logical point.
using Paint = std::function<Rgba(Vec2)>;

struct Stop {
  float at;
  Rgba colour;
};
using Ramp = std::vector<Stop>;

Rgba sample(const Ramp& ramp, float t);

Paint solid(Rgba colour);
Paint linear(Vec2 from, Vec2 to, Ramp ramp);
Paint vertical(float top, float bottom, Ramp ramp);
Paint radial(Vec2 centre, float radius, Ramp ramp);
// A radial ramp squashed to an ellipse.
Paint elliptical(Vec2 centre, float radiusX, float radiusY, Ramp ramp);

}  // namespace art
