/*
 * Stores and composites pixels, then converts them to bytes for export. Colours passed to blend()
 * are straight and get multiplied by their alpha there, while draw() takes pixels that are already
 * premultiplied; both end in blendPremultiplied. toRgba8() undoes the multiplication at the very
 * end.
 */
#include "canvas.hpp"

#include <cmath>

namespace art {

Canvas::Canvas(int pixelWidth, int pixelHeight, float density, float top)
    : width_(pixelWidth),
      height_(pixelHeight),
      density_(density),
      top_(top),
      pixels_(static_cast<std::size_t>(pixelWidth) * pixelHeight) {}

// Rounds to the nearest whole pixel: 160 by 64 units at density 2 gives 320 by 128 pixels.
Canvas Canvas::sized(float logicalWidth, float logicalHeight, float density, float top) {
  return Canvas(static_cast<int>(std::lround(logicalWidth * density)),
                static_cast<int>(std::lround(logicalHeight * density)), density, top);
}

void Canvas::blendPremultiplied(Rgba& dst, Rgba src, Blend mode) const {
  switch (mode) {
    case Blend::kOver: {
      const float keep = 1.0f - src.a;
      dst = {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep,
             src.a + dst.a * keep};
      return;
    }
    // Scaling the source by the existing alpha leaves empty pixels empty.
    case Blend::kAtop: {
      const float keep = 1.0f - src.a;
      dst = {src.r * dst.a + dst.r * keep, src.g * dst.a + dst.g * keep,
             src.b * dst.a + dst.b * keep, dst.a};
      return;
    }
    case Blend::kErase: {
      const float keep = 1.0f - src.a;
      dst = {dst.r * keep, dst.g * keep, dst.b * keep, dst.a * keep};
      return;
    }
  }
}

// Does no bounds check, so x and y must lie inside the canvas.
void Canvas::blend(int x, int y, Rgba colour, float coverage, Blend mode) {
  const float a = colour.a * coverage;
  if (a <= 0.0f) return;
  blendPremultiplied(at(x, y), {colour.r * a, colour.g * a, colour.b * a, a}, mode);
}

void Canvas::draw(const Canvas& source, int offsetX, int offsetY, float opacity, Blend mode) {
  // Clips to the overlap of both canvases; negative offsets are fine, and without overlap the
  // loops do not run.
  const int x0 = std::max(0, offsetX), y0 = std::max(0, offsetY);
  const int x1 = std::min(width_, offsetX + source.width());
  const int y1 = std::min(height_, offsetY + source.height());
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Rgba s = source.at(x - offsetX, y - offsetY);
      if (s.a <= 0.0f) continue;
      // Premultiplied pixels fade by scaling all four channels alike.
      s = {s.r * opacity, s.g * opacity, s.b * opacity, s.a * opacity};
      blendPremultiplied(at(x, y), s, mode);
    }
  }
}

namespace {

std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::vector<std::uint8_t> Canvas::toRgba8() const {
  std::vector<std::uint8_t> out(pixels_.size() * 4);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const Rgba& p = pixels_[i];
    const std::uint8_t alpha = toByte(p.a);
    // Also keeps the division below away from zero alpha.
    if (alpha == 0) continue;  // fully clear pixels stay 0,0,0,0
    const float inv = 1.0f / p.a;
    out[i * 4 + 0] = toByte(p.r * inv);
    out[i * 4 + 1] = toByte(p.g * inv);
    out[i * 4 + 2] = toByte(p.b * inv);
    out[i * 4 + 3] = alpha;
  }
  return out;
}

}  // namespace art
