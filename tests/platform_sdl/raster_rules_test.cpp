// Upright quads snap to the pixels a GL fills (those whose centres they
// cover); turned quads keep their corners.
#include "platform/sdl/render/raster_rules.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

std::vector<SDL_Vertex> quad(float x0, float y0, float x1, float y1) {
  std::vector<SDL_Vertex> v(4);
  v[0].position = {x0, y0};
  v[1].position = {x1, y0};
  v[2].position = {x1, y1};
  v[3].position = {x0, y1};
  return v;
}

TEST(PixelSnap, UprightQuadsCoverThePixelsWhoseCentresTheyCover) {
  struct Case {
    float from, to;      // an edge pair, across and down alike
    float first, after;  // the pixels filled: first up to (not with) after
  };
  const Case cases[] = {
      {439.5f, 480.0f, 439, 480},  // a centre on the left edge is filled
      {439.6f, 479.4f, 440, 479},
      {10.2f, 10.4f, 10, 10},  // covers no centre: nothing
      {-0.5f, 2.5f, -1, 2},    // one on the right edge is not
  };
  for (const Case& c : cases) {
    std::vector<SDL_Vertex> v = quad(c.from, c.from, c.to, c.to);
    snapUprightQuads(v);
    EXPECT_EQ(v[0].position.x, c.first) << c.from;
    EXPECT_EQ(v[0].position.y, c.first) << c.from;
    EXPECT_EQ(v[2].position.x, c.after) << c.to;
    EXPECT_EQ(v[2].position.y, c.after) << c.to;
  }
}

TEST(PixelSnap, TurnedQuadsStayAsTheyAre) {
  std::vector<SDL_Vertex> v = quad(0.5f, 0.5f, 10.5f, 10.5f);
  v[1].position.y = 3.25f;  // turned a little
  const std::vector<SDL_Vertex> before = v;
  snapUprightQuads(v);
  for (std::size_t i = 0; i < v.size(); ++i) {
    EXPECT_EQ(v[i].position.x, before[i].position.x);
    EXPECT_EQ(v[i].position.y, before[i].position.y);
  }
}

}  // namespace
}  // namespace bf
