/*
 * Draws random numbers from four 64-bit words that next() advances. A run can be repeated by
 * restoring the saved state and queueing its seeds, since reseed() uses queued seeds before asking
 * for a new one.
 */
#include "engine/random.hpp"

#include <cmath>
#include <utility>

namespace bf {

namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
  // k must be 1 to 63, as a shift by 64 is undefined.
  return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t s, std::function<std::uint64_t()> varyingSeed)
    : varyingSeed_(std::move(varyingSeed)) {
  seed(s);
}

void Random::seed(std::uint64_t s) {
  for (auto& word : state_) word = splitmix(s);
}

void Random::reseed() {
  std::uint64_t s = 0;
  if (!queued_.empty()) {
    s = queued_.front();
    queued_.pop_front();
  } else {
    s = varyingSeed_ ? varyingSeed_() : next();
  }
  // Queued seeds are logged too. The log stops at kLoggedSeeds + 1 entries.
  if (seedLog_.size() <= kLoggedSeeds) seedLog_.push_back(s);
  seed(s);
}

Random::State Random::state() const {
  return state_;
}

void Random::restore(const State& state) {
  state_ = state;
}

void Random::queueSeeds(std::vector<std::uint64_t> seeds) {
  queued_.assign(seeds.begin(), seeds.end());
}

std::uint64_t Random::next() {  // xoshiro256**
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

double Random::real01() {
  // The top 53 bits fill a double exactly, so the result can be 0 but stays below 1.
  return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Random::real(double low, double high) {
  return low + (high - low) * real01();
}

int Random::integer(int low, int high) {
  if (high < low) std::swap(low, high);
  // Computed as a double so a wide range cannot overflow int. For 1 to 6 the span is 6, and a draw
  // of 0.99 gives 1 + 5 = 6.
  const double span = static_cast<double>(high) - low + 1;
  return low + static_cast<int>(std::floor(real01() * span));
}

}  // namespace bf
