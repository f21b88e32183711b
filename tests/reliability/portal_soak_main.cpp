// The portal soak: every level with portals, played by the bot with extra
// balls caught while a ball flies between portals; fails if a free ball is
// ever found inside a solid.
//   reliability_portal_soak [--frames N] [--seed N] [--verbose]
#include <chrono>
#include <cstdio>

#include "tests/reliability/portal_soak.hpp"
#include "tests/reliability/run_options.hpp"

int main(int argc, char** argv) {
  using namespace bf::reliability;
  RunOptions options;
  options.frames = 600000;
  if (auto error = parseRunOptions(argc, argv, options)) {
    std::fprintf(stderr, "reliability_portal_soak: %s\n", error->c_str());
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  PortalSoak soak(options.frames, options.seed, options.verbose);
  soak.run();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::printf(
      "portal soak: %ld frames (seed %llu) in %.0f s over %zu levels, %ld attempts, %ld extra "
      "balls in flight; deepest free ball in a solid %.2f px\n",
      soak.frames(), static_cast<unsigned long long>(options.seed), took.count(),
      soak.levels().size(), soak.attempts(), soak.multiballs(), soak.deepest());
  for (const std::string& fault : soak.faults()) std::printf("FAULT: %s\n", fault.c_str());
  return soak.faults().empty() ? 0 : 1;
}
