/*
 * Draws scenery that should repeat sideways and uses seamMismatch, with 3 as the dividing line, to
 * tell whether the left and right edges meet.
 */
#include <gtest/gtest.h>

#include "raster.hpp"
#include "scenery.hpp"

namespace art {
namespace {

// A strip as wide as a background, 1 pixel per unit.
Canvas strip() {
  return Canvas(static_cast<int>(kSceneW), 120, 1);
}

TEST(Seam, ObjectsCrossingTheEdgeTileOnlyWhenWrapped) {
  Canvas tiled = strip(), cut = strip();
  // The circle at 12 spans -28 to 52; drawn once, it loses the 28 units beyond the left edge.
  for (float x : {12.0f, 480.0f, 950.0f}) {
    wrapped(tiled, x, 40, [&](float at) { fill(tiled, circle({at, 60}, 40), hex(0x2f5e62)); });
    fill(cut, circle({x, 60}, 40), hex(0x2f5e62));
  }
  EXPECT_LT(seamMismatch(tiled), 3.0f);
  EXPECT_GT(seamMismatch(cut), 3.0f);
}

TEST(Seam, RidgesAndTheirGroundRepeatAcrossTheWidth) {
  const Ridge hill{60, {{2, 20, 0.4f}, {5, 8, 1.9f}}, 6, 24, 3};
  EXPECT_NEAR(hill(0), hill(kSceneW), 0.01f);
  Canvas c(static_cast<int>(kSceneW), static_cast<int>(kSceneH), 1);
  fill(c, groundBelow(hill), hex(0x1d4a2a));
  EXPECT_LT(seamMismatch(c), 3.0f);
}

}  // namespace
}  // namespace art
