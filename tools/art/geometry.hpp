/*
 * Plain 2D arithmetic in logical units, with y pointing down: vectors, axis-aligned boxes and
 * scalar blends, all passed and returned by value. Nothing here keeps state or checks its input,
 * so degenerate values pass straight through unless noted.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace art {

constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2.0f * kPi;

struct Vec2 {
  float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator-(Vec2 a) {
  return {-a.x, -a.y};
}
inline Vec2 operator*(Vec2 a, float s) {
  return {a.x * s, a.y * s};
}
inline Vec2 operator*(float s, Vec2 a) {
  return {a.x * s, a.y * s};
}
inline Vec2 operator/(Vec2 a, float s) {
  return {a.x / s, a.y / s};
}
inline float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
// Positive when b lies clockwise of a on screen: right (1, 0) against down (0, 1) gives 1.
inline float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
inline float length(Vec2 a) {
  return std::sqrt(dot(a, a));
}
// A vector too short to have a direction gives zero instead of dividing by almost nothing.
inline Vec2 normalised(Vec2 a) {
  const float l = length(a);
  return l > 1e-12f ? a / l : Vec2{0, 0};
}
inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
inline Vec2 polar(float radius, float angle) {
  return {radius * std::cos(angle), radius * std::sin(angle)};
}
// Turns v by angle radians (clockwise on screen, where y points down).
inline Vec2 rotated(Vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An axis-aligned box in logical units; right and bottom are exclusive.
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;

  float width() const { return right - left; }
  float height() const { return bottom - top; }
  Vec2 centre() const { return {(left + right) * 0.5f, (top + bottom) * 0.5f}; }
  // A negative amount shrinks the box; more than half its width or height turns it inside out.
  Box grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
  Box shifted(Vec2 d) const { return {left + d.x, top + d.y, right + d.x, bottom + d.y}; }
  Box united(const Box& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  // Boxes that don't meet give a negative width or height, which is not clamped to zero.
  Box intersected(const Box& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
  }
};

inline Box boxAt(Vec2 centre, float w, float h) {
  return {centre.x - w * 0.5f, centre.y - h * 0.5f, centre.x + w * 0.5f, centre.y + h * 0.5f};
}

inline float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
inline float mixf(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float smoothstep(float edge0, float edge1, float x) {
  const float t = clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace art
