// Where the 960x1600 play space lands in windows of any shape and density,
// and where the pointer lands in it.
#include "platform/sdl/letterbox.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

struct FitCase {
  int width, height;
  double left, top, scale;
};

TEST(Letterbox, FitsThePlaySpaceCentredWithBars) {
  const FitCase cases[] = {
      {480, 800, 0, 0, 0.5},      // the window's own shape: no bars
      {1280, 800, 400, 0, 0.5},   // wide: bars left and right
      {480, 1000, 0, 100, 0.5},   // tall: bars above and below
      {1920, 1600, 480, 0, 1.0},  // high-density output of a wide window
  };
  for (const FitCase& c : cases) {
    const Letterbox box = Letterbox::fit(c.width, c.height);
    EXPECT_DOUBLE_EQ(box.left, c.left) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(box.top, c.top) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(box.scale, c.scale) << c.width << "x" << c.height;
  }
}

struct PointerCase {
  const char* what;
  WindowMetrics window;
  double x, y;  // mouse in window points, or touch as 0..1 of the window
  bool touch;
  double logicalX, logicalY;
};

TEST(Letterbox, PointerLandsInLogicalUnits) {
  const WindowMetrics plain{480, 800, 480, 800};
  const WindowMetrics dense{480, 800, 960, 1600};  // two pixels a point
  const WindowMetrics wide{1280, 800, 1280, 800};
  const PointerCase cases[] = {
      {"mouse, plain window", plain, 240, 400, false, 480, 800},
      {"mouse, high-density window", dense, 240, 400, false, 480, 800},
      {"mouse, bottom-right of a dense window", dense, 480, 800, false, 960, 1600},
      {"mouse, wide window", wide, 400 + 120, 200, false, 240, 400},
      {"mouse on the left bar", wide, 10, 400, false, 0, 800},
      {"mouse on the right bar", wide, 1270, 400, false, 960, 800},
      {"touch, centre of a wide window", wide, 0.5, 0.5, true, 480, 800},
      {"touch, left edge of the play space", wide, 400.0 / 1280, 0, true, 0, 0},
      {"touch, high-density window", dense, 0.25, 0.75, true, 240, 1200},
  };
  for (const PointerCase& c : cases) {
    const LogicalPoint p =
        c.touch ? c.window.touchToLogical(c.x, c.y) : c.window.mouseToLogical(c.x, c.y);
    EXPECT_NEAR(p.x, c.logicalX, 1e-9) << c.what;
    EXPECT_NEAR(p.y, c.logicalY, 1e-9) << c.what;
  }
}

}  // namespace
}  // namespace bf
