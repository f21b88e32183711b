#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/recording_canvas.hpp"

namespace bf::test {

// One fixed headless run: a script from tests/determinism, started with a
// seed and, optionally, straight into a level.
struct Scenario {
  std::string name;
  std::uint64_t seed = 1;
  double level = 0;
};

const std::vector<Scenario>& scenarios();

// One hash of one moment of a run: "state" (the dump), "picture" (the
// drawing calls of the frame) or "files" (the data directory at the end).
struct LabelledHash {
  std::string label;  // "<scenario> <dump name> state", ...
  std::uint64_t hash = 0;
};

// Runs the scenario's script and hashes each of its dumps, the frame drawn
// at that moment and, at the end, the saved files.
std::vector<LabelledHash> hashScenario(const Scenario& scenario);

// Every field of every call, in order.
std::uint64_t hashPicture(const std::vector<DrawCall>& calls);

// The lines of the committed hashes file: "<label> <16 hex digits>".
std::string formatHashes(const std::vector<LabelledHash>& hashes);

}  // namespace bf::test
