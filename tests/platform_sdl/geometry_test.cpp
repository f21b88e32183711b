// Where the 960x1600 play space lands in windows of any shape and density,
// and where the pointer lands in it.
#include "platform/sdl/render/geometry.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bf {
namespace {

struct FitCase {
  int width, height;
  SafeInsets insets;
  double left, top, scale;
  Rect view;  // the whole window in logical units
};

TEST(Letterbox, FitsThePlayAreaCentredInTheSafePartWithMarginsAround) {
  const FitCase cases[] = {
      // the window's own shape: no margins
      {480, 800, {}, 0, 0, 0.5, {0, 0, 960, 1600}},
      // wide: margins left and right
      {1280, 800, {}, 400, 0, 0.5, {-800, 0, 1760, 1600}},
      // tall: margins above and below
      {480, 1000, {}, 0, 100, 0.5, {0, -200, 960, 1800}},
      // high-density output of a wide window
      {1920, 1600, {}, 480, 0, 1.0, {-480, 0, 1440, 1600}},
      // a 21:9 phone with a notch and a home bar: the play area keeps
      // clear of both, the margins reach under them
      {1080, 2520, {0, 120, 0, 60}, 0, 120 + 270, 1.125, {0, -390 / 1.125, 960, 2130 / 1.125}},
      // insets that would leave less than half the window are ignored
      {480, 800, {200, 0, 200, 0}, 0, 0, 0.5, {0, 0, 960, 1600}},
  };
  for (const FitCase& c : cases) {
    const Letterbox box = Letterbox::fit(c.width, c.height, c.insets);
    const Rect v = box.view();
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_DOUBLE_EQ(box.left, c.left) << what;
    EXPECT_DOUBLE_EQ(box.top, c.top) << what;
    EXPECT_DOUBLE_EQ(box.scale, c.scale) << what;
    EXPECT_NEAR(v.left, c.view.left, 1e-9) << what;
    EXPECT_NEAR(v.top, c.view.top, 1e-9) << what;
    EXPECT_NEAR(v.right, c.view.right, 1e-9) << what;
    EXPECT_NEAR(v.bottom, c.view.bottom, 1e-9) << what;
  }
}

// The window's rectangles and the logical ones are one conversion apart, both
// ways, and the play area is where the logical 960x1600 lands.
TEST(Letterbox, WindowAndLogicalRectanglesConvertBothWays) {
  const Letterbox box = Letterbox::fit(390, 844);  // 390x650, 97 pixels down
  const SDL_Rect play = box.playArea();
  EXPECT_EQ(play.x, 0);
  EXPECT_EQ(play.y, 97);
  EXPECT_EQ(play.w, 390);
  EXPECT_EQ(play.h, 650);
  const WindowRect whole = box.toWindow(LogicalRect{0, 0, 960, 1600});
  EXPECT_NEAR(whole.right, play.x + play.w, 1e-9);
  EXPECT_NEAR(whole.bottom, play.y + play.h, 1e-9);
  const SDL_Rect pixels{13, 200, 40, 7};
  const WindowRect back = box.toWindow(box.toLogical(pixels));
  EXPECT_NEAR(back.left, 13, 1e-9);
  EXPECT_NEAR(back.top, 200, 1e-9);
  EXPECT_NEAR(back.right, 53, 1e-9);
  EXPECT_NEAR(back.bottom, 207, 1e-9);
  // A quad's bounds reach a pixel beyond the pixels they touch.
  const SDL_Rect reached = box.pixelsReached(box.toVertexBounds(pixels));
  EXPECT_EQ(reached.x, 12);
  EXPECT_EQ(reached.w, 42);
}

struct PointerCase {
  const char* what;
  WindowMetrics window;
  double x, y;  // mouse in window points, or touch as 0..1 of the window
  bool touch;
  double logicalX, logicalY;
};

TEST(Letterbox, PointerLandsInLogicalUnits) {
  const WindowMetrics plain{480, 800, 480, 800, {}};
  const WindowMetrics dense{480, 800, 960, 1600, {}};  // two pixels a point
  const WindowMetrics wide{1280, 800, 1280, 800, {}};
  const WindowMetrics notched{390, 844, 390, 844, {0, 47, 0, 34}};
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
      // the play area, 650 pixels tall, centred in the 763 between the insets
      {"touch, top of the play area on a notched phone", notched, 0.5, 103.0 / 844, true, 480, 0},
      {"touch under the notch", notched, 0.5, 10.0 / 844, true, 480, 0},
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
