#pragma once

#include <string>
#include <vector>

namespace bf {
class Runtime;
}

namespace bf::reliability {

// Limits a long run must stay within, whatever it plays.
struct BoundLimits {
  long entities = 2000;
  long particleSystems = 400;
  long particles = 40000;
  long memoryMb = 2048;  // peak resident size
  // Live heap at the end of the run over its level after the warm-up.
  long heapGrowthMb = 32;
};

// Watches the counts of one run frame by frame, and its memory.
class RunBounds {
 public:
  explicit RunBounds(BoundLimits limits = {}) : limits_(limits) {}

  void sample(const Runtime& runtime);
  // Marks the end of the warm-up: the heap from here on must stay level.
  void warmedUp();
  void finish();

  long peakEntities() const { return peakEntities_; }
  long peakSystems() const { return peakSystems_; }
  long peakParticles() const { return peakParticles_; }
  double peakMemoryMb() const;
  double heapMb() const;
  double warmHeapMb() const { return warmHeap_ / 1048576.0; }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void fault(std::string what);

  BoundLimits limits_;
  long peakEntities_ = 0, peakSystems_ = 0, peakParticles_ = 0;
  long warmHeap_ = -1, endHeap_ = -1;
  std::vector<std::string> faults_;
};

// The heap in use now, in bytes (the sanitizer's count under ASan).
long liveHeapBytes();

}  // namespace bf::reliability
