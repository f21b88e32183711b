// Prints the hashes of every fixed headless run, in the format of
// tests/determinism/hashes.txt (scripts/update-hashes.sh writes them there).
#include <cstdio>
#include <exception>

#include "tests/determinism/scenario_hashes.hpp"

int main() {
  try {
    for (const auto& scenario : bf::test::scenarios())
      std::fputs(bf::test::formatHashes(bf::test::hashScenario(scenario)).c_str(), stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "determinism_hashes: %s\n", e.what());
    return 1;
  }
  return 0;
}
