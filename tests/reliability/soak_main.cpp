// The soak run: plays the game as a player would for many frames, checking
// the save files after every save and the counts and memory throughout.
//   reliability_soak [--frames N] [--seed N] [--levels A-B] [--verbose]
// It fails when it did not play every level asked for or missed a part of
// the game it always goes through (see kPlaces).
#include <chrono>
#include <cstdio>

#include "tests/reliability/run_options.hpp"
#include "tests/reliability/soak_player.hpp"

namespace bf::reliability {
namespace {

constexpr long kDefaultFrames = 1000000;  // enough to play all 64 levels

void report(SoakPlayer& soak, const RunOptions& options, double seconds) {
  const SoakCounts& c = soak.counts();
  const RunBounds& b = soak.bounds();
  std::printf("soak: %ld frames (seed %llu) in %.0f s, %ld launches of the game\n", soak.frames(),
              static_cast<unsigned long long>(options.seed), seconds, soak.launches());
  std::printf(
      "  levels: %ld attempts, %ld won, %ld lost, %ld left early; %zu of 64 levels played, "
      "%zu built, %ld level steps\n",
      c.attempts, c.levelsWon, c.levelsLost, c.levelsLeft, c.levelsPlayed.size(),
      c.levelsSeen.size(), c.levelSteps);
  std::printf("  title visits %ld, editor visits %ld, rate prompts %ld (%ld answered yes)\n",
              c.titleVisits, c.editorVisits, c.ratePrompts, c.ratedYes);
  soak.coverage().print();
  std::printf("  saves checked: %ld settings files, %ld stars files\n",
              soak.watch().settingsChecked(), soak.watch().starsChecked());
  std::printf(
      "  peaks: %ld entities, %ld particle systems, %ld particles; memory %.0f MB, "
      "heap %.1f MB after warm-up, %.1f MB at the end\n",
      b.peakEntities(), b.peakSystems(), b.peakParticles(), b.peakMemoryMb(), b.warmHeapMb(),
      b.heapMb());
}

}  // namespace
}  // namespace bf::reliability

int main(int argc, char** argv) {
  using namespace bf::reliability;
  RunOptions options;
  options.frames = kDefaultFrames;
  if (auto error = parseRunOptions(argc, argv, options)) {
    std::fprintf(stderr, "reliability_soak: %s\n", error->c_str());
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  SoakPlayer soak(options.frames, options.seed, options.verbose,
                  {options.firstLevel, options.lastLevel});
  soak.run();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  report(soak, options, took.count());
  const auto faults = soak.faults();
  for (const std::string& fault : faults) std::printf("FAULT: %s\n", fault.c_str());
  if (soak.counts().attempts == 0) std::printf("FAULT: no level was played\n");
  return faults.empty() && soak.counts().attempts > 0 ? 0 : 1;
}
