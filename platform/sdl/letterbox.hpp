#pragma once

namespace bf {

struct LogicalPoint {
  double x = 0, y = 0;
};

// Where the 960x1600 logical space sits in the window's pixels: as large as
// fits, centred, with black bars on the other sides.
struct Letterbox {
  double left = 0, top = 0;   // output pixels of the logical (0, 0)
  double scale = 1;           // output pixels per logical unit
  int width = 0, height = 0;  // the logical space's size in output pixels

  static Letterbox fit(int outputWidth, int outputHeight);

  // A point in output pixels, clamped into the logical space.
  LogicalPoint toLogical(double px, double py) const;
};

// The window as the pointer sees it: mouse events come in window points,
// touch events as 0..1 of the window, drawing happens in output pixels
// (more than the points on a high-density screen).
struct WindowMetrics {
  int windowWidth = 1, windowHeight = 1;
  int outputWidth = 1, outputHeight = 1;

  LogicalPoint mouseToLogical(double x, double y) const;
  LogicalPoint touchToLogical(double nx, double ny) const;
};

}  // namespace bf
