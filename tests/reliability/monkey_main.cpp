// The monkey run: random input on every screen of the game for many frames,
// with the save files checked after every save and at the end.
//   reliability_monkey [--frames N] [--seed N] [--levels A-B] [--verbose]
// It fails when it did not reach every level asked for or missed a part of
// the game (see kPlaces).
#include <chrono>
#include <cstdio>

#include "tests/reliability/monkey.hpp"
#include "tests/reliability/run_options.hpp"

int main(int argc, char** argv) {
  using namespace bf::reliability;
  RunOptions options;
  options.frames = 200000;
  if (auto error = parseRunOptions(argc, argv, options)) {
    std::fprintf(stderr, "reliability_monkey: %s\n", error->c_str());
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  Monkey monkey(options.frames, options.seed, options.verbose,
                {options.firstLevel, options.lastLevel});
  monkey.run();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

  const RunBounds& b = monkey.bounds();
  std::printf("monkey: %ld frames (seed %llu) in %.0f s, %ld launches of the game\n",
              monkey.frames(), static_cast<unsigned long long>(options.seed), took.count(),
              monkey.launches());
  for (const auto& [what, frames] : monkey.tally())
    std::printf("  %-40s %ld\n", what.c_str(), frames);
  monkey.coverage().print();
  std::printf("  saves checked: %ld settings files, %ld stars files\n",
              monkey.watch().settingsChecked(), monkey.watch().starsChecked());
  std::printf("  peaks: %ld entities, %ld particle systems, %ld particles; memory %.0f MB\n",
              b.peakEntities(), b.peakSystems(), b.peakParticles(), b.peakMemoryMb());
  const auto faults = monkey.faults();
  for (const std::string& fault : faults) std::printf("FAULT: %s\n", fault.c_str());
  return faults.empty() ? 0 : 1;
}
