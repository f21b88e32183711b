#pragma once

#include <cstdint>

#include "geometry.hpp"

namespace art {

// A straight (not premultiplied) colour, every channel in 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
          alpha};
}
constexpr Rgba grey(float level, float alpha = 1.0f) {
  return {level, level, level, alpha};
}
constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kBlack{0, 0, 0, 1};
constexpr Rgba kClear{0, 0, 0, 0};

inline Rgba mix(Rgba a, Rgba b, float t) {
  return {mixf(a.r, b.r, t), mixf(a.g, b.g, t), mixf(a.b, b.b, t), mixf(a.a, b.a, t)};
}
inline Rgba withAlpha(Rgba c, float alpha) {
  return {c.r, c.g, c.b, alpha};
}
inline Rgba faded(Rgba c, float factor) {
  return {c.r, c.g, c.b, c.a * factor};
}
// Moves the colour towards white (t > 0) or black (t < 0), keeping alpha.
inline Rgba lit(Rgba c, float t) {
  const Rgba target = t >= 0 ? Rgba{1, 1, 1, c.a} : Rgba{0, 0, 0, c.a};
  return mix(c, target, t >= 0 ? clamp01(t) : clamp01(-t));
}

}  // namespace art
