#pragma once

#include <map>
#include <string>

#include "shell/score.hpp"

namespace bf {

class GameState;
struct Services;

// The best stars and score of each of My levels, kept apart from the
// campaign's stars document in a small JSON file of their own:
// {"5":{"stars":2,"score":1200}, ...}.
constexpr const char* kMyLevelResultsFile = "my-levels.json";

struct MyLevelResult {
  double stars = 0;
  Score score = 0;
};

// My levels' results as this run knows them: what the file held when it was
// first read, with every win of the run merged in, saved or not, so that a
// disk that refuses a save takes nothing away within the run.
struct MyLevelResults {
  std::map<int, MyLevelResult> levels;
  bool read = false;     // the file has been read this run
  bool unsaved = false;  // a win the file does not hold yet
  std::string problem;   // why the last save failed, as the log last said it
};

// What is known of My level `level`; none gives zeros.
MyLevelResult myLevelResult(Services& services, GameState& state, int level);
// Merges a won attempt, never lowering what is known, and saves it; a save
// that fails shows the save notice, and the next save of progress tries
// again.
void recordMyLevelResult(Services& services, GameState& state, int level, MyLevelResult won);
// Writes results that are not saved yet, merged with what the file holds
// now (never written over when it cannot be read). True when none is left.
bool saveMyLevelResults(Services& services, GameState& state);

}  // namespace bf
