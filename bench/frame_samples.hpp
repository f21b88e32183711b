#pragma once

#include <vector>

namespace bf {

// Per-frame figures of one benchmark run, kept so that the median and the
// tail can be reported, not just the mean Google Benchmark gives.
class FrameSamples {
 public:
  void reserve(std::size_t n) { values_.reserve(n); }
  void add(double value) { values_.push_back(value); }
  std::size_t size() const { return values_.size(); }

  double median() const { return quantile(0.5); }
  // The value below which the share `q` (0..1) of the samples lie.
  double quantile(double q) const;
  double max() const;
  // The share (0..1) of the samples that are at most `value`.
  double shareAtMost(double value) const;
  double mean() const;

 private:
  std::vector<double> values_;
};

}  // namespace bf
