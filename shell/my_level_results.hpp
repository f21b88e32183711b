#pragma once

namespace bf {

struct Services;

// The best stars and score of each of My levels, kept apart from the
// campaign's stars document in a small JSON file of their own:
// {"5":{"stars":2,"score":1200}, ...}.
constexpr const char* kMyLevelResultsFile = "my-levels.json";

struct MyLevelResult {
  double stars = 0;
  double score = 0;
};

// What is stored for My level `level`; nothing stored (or an unreadable
// file) gives zeros.
MyLevelResult myLevelResult(Services& services, int level);
// Merges a won attempt, never lowering what is stored, and saves.
void recordMyLevelResult(Services& services, int level, MyLevelResult won);

}  // namespace bf
