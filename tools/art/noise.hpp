#pragma once

#include <cstdint>

#include "geometry.hpp"

namespace art {

// The art's own random numbers: a fixed seed gives the same pictures on
// every run and every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint32_t next();
  float uniform();                     // 0 .. 1
  float range(float low, float high);  // low .. high
  int below(int count);                // 0 .. count-1

 private:
  std::uint64_t state_;
};

std::uint32_t hashOf(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smooth noise in -1..1 over a lattice of unit cells. With `period` > 0 it
// repeats every `period` cells along x, so sideways-tiling art stays seamless.
float noise1(float x, std::uint32_t seed, int period = 0);
float noise2(Vec2 p, std::uint32_t seed, int period = 0);
// Several octaves of noise2, each twice as fine and half as strong.
float fractal2(Vec2 p, int octaves, std::uint32_t seed, int period = 0);

}  // namespace art
