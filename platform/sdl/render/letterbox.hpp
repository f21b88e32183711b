#pragma once

#include "engine/rect.hpp"

namespace bf {

struct LogicalPoint {
  double x = 0, y = 0;
};

// The edges of the window where nothing that matters should be: a notch,
// rounded corners, a home bar. In output pixels.
struct SafeInsets {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Where the 960x1600 play area sits in the window's pixels: as large as fits
// inside the safe part of the window, centred there. The rest of the window
// is its margin, where the backdrop and the frame continue.
struct Letterbox {
  double left = 0, top = 0;   // output pixels of the logical (0, 0)
  double scale = 1;           // output pixels per logical unit
  int width = 0, height = 0;  // the play area's size in output pixels
  int outputWidth = 1, outputHeight = 1;

  bool operator==(const Letterbox& o) const {
    return left == o.left && top == o.top && scale == o.scale && width == o.width &&
           height == o.height && outputWidth == o.outputWidth && outputHeight == o.outputHeight;
  }

  static Letterbox fit(int outputWidth, int outputHeight, const SafeInsets& insets = {});

  // A point in output pixels, clamped into the play area.
  LogicalPoint toLogical(double px, double py) const;
  // The whole window in logical units.
  Rect view() const;
};

// The window as the pointer sees it: mouse events come in window points,
// touch events as 0..1 of the window, drawing happens in output pixels
// (more than the points on a high-density screen).
struct WindowMetrics {
  int windowWidth = 1, windowHeight = 1;
  int outputWidth = 1, outputHeight = 1;
  SafeInsets insets;

  LogicalPoint mouseToLogical(double x, double y) const;
  LogicalPoint touchToLogical(double nx, double ny) const;
};

}  // namespace bf
