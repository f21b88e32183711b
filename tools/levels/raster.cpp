/*
 * Draws into an RGB picture held in memory and saves it as a PNG. Pixels lie row by row from the
 * top left, three bytes each. The shapes and the text all come down to plot, which drops whatever
 * falls outside the picture, so callers may draw across its edges.
 */
#include "raster.hpp"

#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "brick.hpp"

namespace bf::levels {

Rgb rgbOf(int colour) {
  return {static_cast<std::uint8_t>(colourRed(colour)),
          static_cast<std::uint8_t>(colourGreen(colour)),
          static_cast<std::uint8_t>(colourBlue(colour))};
}

// The clamp keeps a factor above 1 from wrapping round in the byte: 200 at 1.5 gives 255, not 44.
Rgb scaled(Rgb c, double factor) {
  auto channel = [factor](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(v * factor, 0.0, 255.0));
  };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

Rgb contrastOn(Rgb c) {
  // Weighs the channels by how bright they look: pure green gives about 150 and gets dark ink,
  // pure red about 76 and gets light ink.
  double light = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  return light > 140 ? Rgb{20, 20, 20} : Rgb{245, 245, 245};
}

Raster::Raster(int width, int height, Rgb background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height * 3)) {
  fillRect(0, 0, width, height, background);
}

// Unlike plot this does not check its range, so x and y must lie inside the picture.
Rgb Raster::at(int x, int y) const {
  std::size_t i = static_cast<std::size_t>((y * width_ + x) * 3);
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

void Raster::plot(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::size_t i = static_cast<std::size_t>((y * width_ + x) * 3);
  pixels_[i] = c.r;
  pixels_[i + 1] = c.g;
  pixels_[i + 2] = c.b;
}

void Raster::fillRect(int left, int top, int right, int bottom, Rgb c) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) plot(x, y, c);
}

// The four strips lie inside the rectangle, since right and bottom are exclusive.
void Raster::outline(int left, int top, int right, int bottom, Rgb c) {
  fillRect(left, top, right, top + 1, c);
  fillRect(left, bottom - 1, right, bottom, c);
  fillRect(left, top, left + 1, bottom, c);
  fillRect(right - 1, top, right, bottom, c);
}

void Raster::dottedOutline(int left, int top, int right, int bottom, Rgb c) {
  for (int x = left; x < right; x += 3) {
    plot(x, top, c);
    plot(x, bottom - 1, c);
  }
  for (int y = top; y < bottom; y += 3) {
    plot(left, y, c);
    plot(right - 1, y, c);
  }
}

void Raster::line(int x0, int y0, int x1, int y1, Rgb c) {
  // One step per pixel of the longer axis leaves no gaps, and both ends are drawn. A line of no
  // length has zero steps and plots a single pixel, with t set to 0 to avoid dividing by zero.
  int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
    plot(static_cast<int>(std::lround(x0 + (x1 - x0) * t)),
         static_cast<int>(std::lround(y0 + (y1 - y0) * t)), c);
  }
}

void Raster::ellipse(int cx, int cy, int rx, int ry, Rgb c) {
  // The number of points is fixed, so a large ring comes out dotted.
  constexpr int kSteps = 64;
  for (int i = 0; i < kSteps; ++i) {
    double a = 6.283185307179586 * i / kSteps;
    plot(cx + static_cast<int>(std::lround(rx * std::cos(a))),
         cy + static_cast<int>(std::lround(ry * std::sin(a))), c);
  }
}

void Raster::text(int x, int y, const std::string& s, int scale, Rgb c) {
  // stb_easy_font_print takes a mutable, null-terminated string, hence the copy.
  std::vector<char> chars(s.begin(), s.end());
  chars.push_back('\0');
  // Must match the 16-byte vertex stb writes: three floats and four colour bytes.
  struct Vertex {
    float x, y, z;
    unsigned char colour[4];
  };
  std::vector<Vertex> vertices(s.size() * 300 + 4);
  int quads = stb_easy_font_print(0, 0, chars.data(), nullptr, vertices.data(),
                                  static_cast<int>(vertices.size() * sizeof(Vertex)));
  for (int q = 0; q < quads; ++q) {
    // Each quad has four vertices; 0 and 2 are opposite corners, enough for a filled rectangle.
    const Vertex& a = vertices[static_cast<std::size_t>(q * 4)];
    const Vertex& b = vertices[static_cast<std::size_t>(q * 4 + 2)];
    fillRect(x + static_cast<int>(a.x) * scale, y + static_cast<int>(a.y) * scale,
             x + static_cast<int>(b.x) * scale, y + static_cast<int>(b.y) * scale, c);
  }
}

bool Raster::writePng(const std::string& path) const {
  return stbi_write_png(path.c_str(), width_, height_, 3, pixels_.data(), width_ * 3) != 0;
}

}  // namespace bf::levels
