#pragma once

#include <string>
#include <vector>

#include "shape.hpp"

namespace art {

// Our own rounded capital letters, drawn as thick strokes along skeleton
// lines in a box 100 units high.
struct Glyph {
  float width = 0;  // of the skeleton
  std::vector<std::vector<Vec2>> strokes;
};

Glyph glyphOf(char letter);

struct Lettering {
  float capHeight = 100;  // skeleton height
  float weight = 28;      // stroke width at capHeight 100
  float spacing = 10;     // gap between the inked edges at capHeight 100
};

// One shape per letter; the first letter's ink starts at x = left and the
// skeletons span top .. top + capHeight.
std::vector<Shape> letterShapes(const std::string& text, float left, float top,
                                const Lettering& style);
float inkWidth(const std::string& text, const Lettering& style);
Shape textShape(const std::string& text, Vec2 centre, const Lettering& style);

}  // namespace art
