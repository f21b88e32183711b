/*
 * Keeps the highest entity and particle counts of a run and turns broken limits into fault texts.
 * sample() is called for each frame, warmedUp() once the heap should have settled, and finish() at
 * the end, where peak memory and heap growth are judged.
 */
#include "tests/reliability/run_bounds.hpp"

#include <malloc.h>
#include <sys/resource.h>

#include <cstddef>

#include "engine/runtime.hpp"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro for the sanitizer, while Clang answers through __has_feature. That test is
// nested because a compiler without it could not parse both in one condition.
#define BRICKFALL_ASAN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRICKFALL_ASAN_HEAP 1
#endif
#endif

#ifdef BRICKFALL_ASAN_HEAP
// The sanitizer's own count of the heap in use (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace bf::reliability {

long liveHeapBytes() {
#ifdef BRICKFALL_ASAN_HEAP
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  // Bytes handed out and not yet freed, so memory the allocator merely holds on to does not look
  // like growth.
  return static_cast<long>(mallinfo2().uordblks);
#endif
}

void RunBounds::sample(const Runtime& runtime) {
  const Screen& screen = runtime.screen();
  const long entities = static_cast<long>(screen.entities().size());
  const long systems = static_cast<long>(screen.particleSystems().size());
  long particles = 0;
  for (const auto& system : screen.particleSystems()) particles += system->liveCount();
  // Compared with the peaks before they are raised, so each limit is reported only when first
  // crossed. With a limit of 2000, counts of 1990, 2005 and 2010 give one fault, at 2005.
  const bool over =
      (entities > limits_.entities && peakEntities_ <= limits_.entities) ||
      (systems > limits_.particleSystems && peakSystems_ <= limits_.particleSystems) ||
      (particles > limits_.particles && peakParticles_ <= limits_.particles);
  peakEntities_ = std::max(peakEntities_, entities);
  peakSystems_ = std::max(peakSystems_, systems);
  peakParticles_ = std::max(peakParticles_, particles);
  if (over)
    fault("on " + screen.name() + " at frame " + std::to_string(runtime.frames()) + ": " +
          std::to_string(entities) + " entities, " + std::to_string(systems) +
          " particle systems, " + std::to_string(particles) + " particles");
}

void RunBounds::warmedUp() {
  warmHeap_ = liveHeapBytes();
}

void RunBounds::finish() {
  endHeap_ = liveHeapBytes();
  if (peakMemoryMb() > static_cast<double>(limits_.memoryMb))
    fault("peak memory " + std::to_string(static_cast<long>(peakMemoryMb())) + " MB");
  // A mark of -1 means the warm-up never ended, and there is nothing to compare. From 100 MB,
  // growth to exactly 132 MB still passes.
  if (warmHeap_ >= 0 && endHeap_ - warmHeap_ > limits_.heapGrowthMb * 1048576)
    fault("the heap grew from " + std::to_string(warmHeap_ / 1048576) + " MB to " +
          std::to_string(endHeap_ / 1048576) + " MB after the warm-up");
}

double RunBounds::peakMemoryMb() const {
  // This is the peak of the whole process since it started, so it never falls and includes what
  // came before the run.
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double RunBounds::heapMb() const {
  // Once finish() has run this stays at the value taken then; before that it is the heap at the
  // moment of the call.
  return static_cast<double>(endHeap_ >= 0 ? endHeap_ : liveHeapBytes()) / 1048576.0;
}

void RunBounds::fault(std::string what) {
  faults_.push_back(std::move(what));
}

}  // namespace bf::reliability
