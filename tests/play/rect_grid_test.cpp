// The autoplay bot's rectangle grid answers as a test of every rectangle.
#include "play/rect_grid.hpp"

#include <gtest/gtest.h>

#include "engine/random.hpp"

namespace bf {
namespace {

TEST(RectGrid, FindsAnOverlapExactlyWhenSomeRectangleHasOne) {
  Random random(3);
  for (int round = 0; round < 20; ++round) {
    std::vector<Rect> rects;
    // Some reach past the screen's edges, some are empty.
    for (int i = 0; i < 30; ++i) {
      const double x = random.real(-200, 1100), y = random.real(-200, 1800);
      rects.push_back({x, y, x + random.real(-10, 300), y + random.real(-10, 120)});
    }
    RectGrid grid;
    grid.build(rects);
    for (int q = 0; q < 500; ++q) {
      const double x = random.real(-100, 1060), y = random.real(-100, 1700);
      const Rect box{x, y, x + 28, y + 28};
      bool any = false;
      for (const Rect& r : rects) any = any || box.overlaps(r);
      ASSERT_EQ(grid.overlapsAny(box), any) << "round " << round << " box " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace bf
