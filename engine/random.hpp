#pragma once

#include <cstdint>
#include <functional>

namespace bf {

// The game's one random source: uniform, seedable and the same on every
// platform (no standard-library distributions, whose results differ).
class Random {
 public:
  // `varyingSeed` gives a fresh seed for reseed(); without one the next seed
  // is drawn from the source itself, which keeps seeded runs repeatable.
  explicit Random(std::uint64_t seed = 1, std::function<std::uint64_t()> varyingSeed = {});

  void seed(std::uint64_t seed);
  void reseed();

  std::uint64_t next();
  double real01();                       // [0, 1)
  double real(double low, double high);  // [low, high)
  // Whole number from low to high, both included.
  int integer(int low, int high);

 private:
  std::uint64_t state_[4];
  std::function<std::uint64_t()> varyingSeed_;
};

}  // namespace bf
