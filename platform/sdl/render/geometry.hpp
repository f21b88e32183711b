#pragma once

#include <SDL.h>

#include <array>

#include "engine/rect.hpp"

// Where things are, in the two units the window is drawn in: logical units,
// the play area's own (960 x 1600, what the game draws in), and the window's
// output pixels (what the renderer draws in). The letterbox is the one
// conversion between them.
namespace bf {

// A rectangle in logical units (the engine's).
using LogicalRect = Rect;

struct LogicalPoint {
  double x = 0, y = 0;
};

// A point in output pixels.
struct WindowPoint {
  double x = 0, y = 0;
};

// The bounds of a quad's corners, in logical units, as the vertices hold
// them (floats).
struct VertexBounds {
  float left = 0, top = 0, right = 0, bottom = 0;
  // Overlapping, or no further apart than `margin`.
  bool overlaps(const VertexBounds& o, float margin = 0) const {
    return left < o.right + margin && o.left < right + margin && top < o.bottom + margin &&
           o.top < bottom + margin;
  }
  VertexBounds joined(const VertexBounds& o) const;
  static VertexBounds of(const std::array<SDL_Vertex, 4>& corners);
};

// A rectangle in output pixels, not necessarily whole ones (whole ones are
// SDL_Rects).
struct WindowRect {
  double left = 0, top = 0, right = 0, bottom = 0;
  WindowRect within(const SDL_Rect& r) const;
  bool empty() const { return right <= left || bottom <= top; }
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

  // Logical to output pixels, and back.
  double windowX(double x) const { return left + x * scale; }
  double windowY(double y) const { return top + y * scale; }
  double logicalX(double px) const { return (px - left) / scale; }
  double logicalY(double py) const { return (py - top) / scale; }
  WindowRect toWindow(const LogicalRect& r) const {
    return {windowX(r.left), windowY(r.top), windowX(r.right), windowY(r.bottom)};
  }
  LogicalRect toLogical(const SDL_Rect& r) const {
    return {logicalX(r.x), logicalY(r.y), logicalX(r.x + r.w), logicalY(r.y + r.h)};
  }
  VertexBounds toVertexBounds(const SDL_Rect& r) const;
  // The output pixels a quad's bounds may reach, with a pixel more on each
  // side for the raster's rounding.
  SDL_Rect pixelsReached(const VertexBounds& b) const;

  // A point in output pixels, clamped into the play area.
  LogicalPoint toLogical(double px, double py) const;
  // The whole window in logical units.
  LogicalRect view() const;
  // The play area, and the whole window, in output pixels.
  SDL_Rect playArea() const;
  SDL_Rect window() const { return {0, 0, outputWidth, outputHeight}; }
  WindowRect playAreaRect() const { return {left, top, left + width, top + height}; }
  WindowRect windowRect() const {
    return {0, 0, static_cast<double>(outputWidth), static_cast<double>(outputHeight)};
  }
  double windowPixels() const { return static_cast<double>(outputWidth) * outputHeight; }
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
