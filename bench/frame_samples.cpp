/*
 * Reduces the stored samples to single figures on demand; with no samples each result is 0.
 */
#include "frame_samples.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bf {

double FrameSamples::quantile(double q) const {
  // Without this, size() - 1 would wrap around on an empty list.
  if (values_.empty()) return 0;
  std::vector<double> sorted = values_;
  // Nearest rank, no averaging: 4 samples at q 0.5 give 1.5, rounded to index 2, the upper middle
  // one.
  const auto at = static_cast<std::size_t>(std::lround(q * static_cast<double>(sorted.size() - 1)));
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at), sorted.end());
  return sorted[at];
}

double FrameSamples::max() const {
  return values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end());
}

double FrameSamples::shareAtMost(double value) const {
  if (values_.empty()) return 0;
  const auto n =
      std::count_if(values_.begin(), values_.end(), [&](double v) { return v <= value; });
  return static_cast<double>(n) / static_cast<double>(values_.size());
}

double FrameSamples::mean() const {
  if (values_.empty()) return 0;
  return std::accumulate(values_.begin(), values_.end(), 0.0) / static_cast<double>(values_.size());
}

}  // namespace bf
