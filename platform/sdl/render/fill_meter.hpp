#pragma once

#include <array>

#include "platform/sdl/render/geometry.hpp"

namespace bf {

// The area in pixels a four-cornered convex shape covers inside `clip`:
// corners in order around the shape, in output pixels.
double coveredArea(const std::array<double, 4>& x, const std::array<double, 4>& y,
                   const WindowRect& clip);

// Pixels written in a frame, counted for the benchmarks: how often the
// frame writes each pixel of the window, and how much of that is backdrop.
struct FillCount {
  double backdrop = 0;  // background layers (and the clear), as drawn to the window
  double composed = 0;  // drawn into the backdrop's own texture, off screen
  // Drawn straight to the window where the backdrop's texture is not
  // brought up to date (layers moving, on a GL).
  double straight = 0;
  double rest = 0;  // everything else
  double total() const { return backdrop + composed + straight + rest; }
};

}  // namespace bf
