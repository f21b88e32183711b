/*
 * Makes repeatable random numbers and smooth noise. Rng carries a state that moves on with each
 * draw, while the noise keeps none: it hashes cell corners with a seed, blends the four around a
 * point and can sum octaves.
 */
#include "noise.hpp"

#include <cmath>

namespace art {

std::uint32_t Rng::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float Rng::uniform() {
  // 24 bits fit a float exactly, so the largest result stays just below 1.
  return static_cast<float>(next() >> 8) / 16777216.0f;
}

float Rng::range(float low, float high) {
  return low + (high - low) * uniform();
}

// `count` must be above 0, as it is the divisor.
int Rng::below(int count) {
  return static_cast<int>(next() % static_cast<std::uint32_t>(count));
}

std::uint32_t hashOf(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x27d4eb2du ^ static_cast<std::uint32_t>(x) * 0x85ebca6bu ^
                    static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

namespace {

float lattice(std::int32_t x, std::int32_t y, std::uint32_t seed, int period) {
  // The second remainder mends negative x: with period 8, -1 becomes 7. Only x wraps.
  if (period > 0) x = ((x % period) + period) % period;
  return static_cast<float>(hashOf(x, y, seed) >> 8) / 8388608.0f - 1.0f;
}

float fade(float t) {
  return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

float noise1(float x, std::uint32_t seed, int period) {
  return noise2({x, 0.5f}, seed, period);
}

float noise2(Vec2 p, std::uint32_t seed, int period) {
  // Rounding down, not towards zero, keeps cells even across negative coordinates.
  const float fx = std::floor(p.x), fy = std::floor(p.y);
  const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
  const float tx = fade(p.x - fx), ty = fade(p.y - fy);
  const float top = mixf(lattice(ix, iy, seed, period), lattice(ix + 1, iy, seed, period), tx);
  const float bottom =
      mixf(lattice(ix, iy + 1, seed, period), lattice(ix + 1, iy + 1, seed, period), tx);
  return mixf(top, bottom, ty);
}

float fractal2(Vec2 p, int octaves, std::uint32_t seed, int period) {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += noise2(p, seed + static_cast<std::uint32_t>(i) * 101u, period) * weight;
    total += weight;
    p = p * 2.0f;
    // The period doubles with the coordinates, so the finer octaves still repeat at the same
    // place.
    period *= 2;
    weight *= 0.5f;
  }
  return sum / total;
}

}  // namespace art
