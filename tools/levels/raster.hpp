#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small RGB picture for the level previews.
namespace bf::levels {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

Rgb rgbOf(int colour);
Rgb scaled(Rgb c, double factor);
// Black on light colours, white on dark ones.
Rgb contrastOn(Rgb c);

class Raster {
 public:
  Raster(int width, int height, Rgb background);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const;

  void plot(int x, int y, Rgb c);
  void fillRect(int left, int top, int right, int bottom, Rgb c);  // right, bottom exclusive
  void outline(int left, int top, int right, int bottom, Rgb c);
  void dottedOutline(int left, int top, int right, int bottom, Rgb c);
  void line(int x0, int y0, int x1, int y1, Rgb c);
  void ellipse(int cx, int cy, int rx, int ry, Rgb c);
  // stb's bitmap font, each of its pixels drawn as scale x scale.
  void text(int x, int y, const std::string& s, int scale, Rgb c);

  bool writePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace bf::levels
