#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace bf {

// The game's one random source: uniform, seedable and the same on every
// platform (no standard-library distributions, whose results differ).
class Random {
 public:
  // `varyingSeed` gives a fresh seed for reseed(); without one the next seed
  // is drawn from the source itself, which keeps seeded runs repeatable.
  explicit Random(std::uint64_t seed = 1, std::function<std::uint64_t()> varyingSeed = {});

  void seed(std::uint64_t seed);
  // A fresh seed (the next one queued, if any), which is also logged.
  void reseed();

  // For a playback of what happened since a moment: the state then, and the
  // seeds reseed() took since (kept up to kLoggedSeeds).
  using State = std::array<std::uint64_t, 4>;
  static constexpr std::size_t kLoggedSeeds = 32;
  State state() const;
  void restore(const State& state);
  void startSeedLog() { seedLog_.clear(); }
  const std::vector<std::uint64_t>& seedLog() const { return seedLog_; }
  // The seeds reseed() takes next, before any fresh one.
  void queueSeeds(std::vector<std::uint64_t> seeds);

  std::uint64_t next();
  double real01();                       // [0, 1)
  double real(double low, double high);  // [low, high)
  // Whole number from low to high, both included.
  int integer(int low, int high);

 private:
  State state_;
  std::function<std::uint64_t()> varyingSeed_;
  std::vector<std::uint64_t> seedLog_;
  std::deque<std::uint64_t> queued_;
};

}  // namespace bf
