#pragma once

#include <cstdint>
#include <vector>

#include "colour.hpp"
#include "geometry.hpp"

namespace art {

enum class Blend {
  kOver,   // the usual painter's "source over"
  kAtop,   // paints only where the canvas is already covered, keeping its alpha
  kErase,  // cuts the source's shape out of the canvas
};

// A premultiplied floating-point RGBA picture. Drawing code works in logical
// units; `density` pixels make one unit.
class Canvas {
 public:
  // `top` is the logical y of the top row: a backdrop reaching above the
  // play area is drawn in the play area's units with a negative top.
  Canvas(int pixelWidth, int pixelHeight, float density, float top = 0);
  static Canvas sized(float logicalWidth, float logicalHeight, float density, float top = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  float density() const { return density_; }
  float top() const { return top_; }
  float logicalWidth() const { return static_cast<float>(width_) / density_; }
  float logicalHeight() const { return static_cast<float>(height_) / density_; }

  // The centre of a pixel, in logical units.
  Vec2 centreOf(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f) / density_,
            (static_cast<float>(y) + 0.5f) / density_ + top_};
  }

  Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgba& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Lays a straight colour over one pixel with the given coverage.
  void blend(int x, int y, Rgba colour, float coverage, Blend mode = Blend::kOver);
  // Lays another canvas of the same density over this one, `offset` in pixels.
  void draw(const Canvas& source, int offsetX, int offsetY, float opacity = 1.0f,
            Blend mode = Blend::kOver);
  void draw(const Canvas& source) { draw(source, 0, 0); }

  // 8-bit straight RGBA, rows top to bottom.
  std::vector<std::uint8_t> toRgba8() const;

 private:
  void blendPremultiplied(Rgba& dst, Rgba src, Blend mode) const;

  int width_, height_;
  float density_, top_;
  std::vector<Rgba> pixels_;
};

}  // namespace art
