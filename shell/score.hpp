#pragma once

#include <cmath>
#include <cstdint>

namespace bf {

// Points are whole. Files and dumps write them as the plain numbers they
// always have.
using Score = std::int64_t;

// The most any file is believed to hold; more is damage.
constexpr Score kMaxScore = 1'000'000'000'000'000;

// A score read from a file, which may hold any number: whole, 0..kMaxScore.
inline Score scoreOf(double value) {
  if (!(value > 0)) return 0;  // negative, or not a number
  if (value >= static_cast<double>(kMaxScore)) return kMaxScore;
  return static_cast<Score>(std::floor(value));
}

// Whether a number read from a file is a score the game could have written.
inline bool isScore(double value) {
  return value >= 0 && value <= static_cast<double>(kMaxScore) && value == std::floor(value);
}

}  // namespace bf
