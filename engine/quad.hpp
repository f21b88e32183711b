#pragma once

#include <array>
#include <vector>

#include "engine/canvas.hpp"

namespace bf {

class Font;

// A textured four-cornered shape ready for any backend: corners in logical
// units in the order top-left, top-right, bottom-right, bottom-left of the
// source, texture rectangle in source pixels, and a colour per corner.
struct Quad {
  std::array<double, 4> x{}, y{};
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  std::array<int, 4> colour{kWhite, kWhite, kWhite, kWhite};
};

Quad imageQuad(const ImageDraw& d);
Quad imagePartQuad(const ImagePartDraw& d);
// A line of the given width as a quad (no texture).
Quad lineQuad(double x1, double y1, double x2, double y2, double width);
// One quad per visible glyph, appended to `out`; texture coordinates are in
// the font's atlas pixels.
void textQuads(const Font& font, const TextDraw& d, std::vector<Quad>& out);

}  // namespace bf
