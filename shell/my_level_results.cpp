/*
 * Keeps the best stars and score won on each of My levels, in memory and in one file of the data
 * directory. The file is read the first time a result is asked for or recorded, and the state's
 * copy serves from then on. A new result is merged into that copy, marked unsaved and then
 * written. Saving reads the file again and merges it before writing, and a failed save leaves the
 * mark set so that a later call can try again.
 */
#include "shell/my_level_results.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/json_read.hpp"
#include "engine/runtime.hpp"
#include "engine/services.hpp"
#include "shell/game_state.hpp"
#include "shell/level_store.hpp"
#include "shell/save.hpp"

namespace bf {

namespace {

constexpr double kMaxStars = 3;

// A file over this size (1,048,576 bytes) is handled as damaged, not as unreadable.
constexpr std::size_t kMaxBytes = 1 << 20;

using Results = std::map<int, MyLevelResult>;

// A missing or non-numeric value counts as 0, and others are pulled into range: with a most of 3,
// -2 becomes 0 and 5 becomes 3.
double numberIn(const nlohmann::json& entry, const char* key, double most) {
  const auto found = entry.find(key);
  if (found == entry.end() || !found->is_number()) return 0;
  return std::clamp(found->get<double>(), 0.0, most);
}

// A level's number as the file writes it: "5".
std::optional<int> levelOf(const std::string& key) {
  // Four digits at most keeps std::stoi within range and matches kMaxMyLevel. Signs and spaces are
  // refused here, and "0" by the range test below.
  if (key.empty() || key.size() > 4 || key.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int level = std::stoi(key);
  if (level < 1 || level > kMaxMyLevel) return std::nullopt;
  return level;
}

Results resultsOf(const nlohmann::json& doc) {
  Results out;
  for (const auto& [key, entry] : doc.items()) {
    const auto level = levelOf(key);
    // One unusable entry is passed over without failing the rest of the file.
    if (!level || !entry.is_object()) continue;
    out[*level] = {numberIn(entry, "stars", kMaxStars),
                   scoreOf(numberIn(entry, "score", static_cast<double>(kMaxScore)))};
  }
  return out;
}

// The file's results; nothing when it is there but cannot be read, or is
// damaged and could not be kept aside: such a file is never written over.
std::optional<Results> readResults(Services& services, std::string& problem) {
  const FileRead file = services.storage.read(kMyLevelResultsFile, kMaxBytes);
  // No file yet is an empty set of results, not a failure, so the first save can create it.
  if (file.missing()) return Results{};
  const std::string where = std::string(kMyLevelResultsFile) + " in " + services.storage.describe();
  std::string damage = "is damaged";
  if (file.ok()) {
    const std::string_view text = withoutByteOrderMark(file.text);
    const auto doc = parseBoundedJson(text.substr(0, text.find_first_of("\r\n")));
    // Text that parses to anything but an object falls through to be kept aside, like text that
    // does not parse.
    if (!doc.is_discarded() && doc.is_object()) return resultsOf(doc);
  } else if (file.tooLarge) {
    damage = "is damaged (" + file.problem + ")";
  } else {
    problem = where + " could not be read (" + file.problem + "); it is left as it is";
    return std::nullopt;
  }
  if (const auto aside = keepDamagedAside(services.storage, kMyLevelResultsFile)) {
    services.log.error(where + " " + damage + "; it was kept aside as \"" + *aside +
                       "\" and starts afresh");
    return Results{};
  }
  problem = where + " " + damage + " and could not be kept aside; it is left as it is";
  return std::nullopt;
}

void merge(Results& into, const Results& from) {
  for (const auto& [level, result] : from) {
    // Stars and score are raised separately: 3 stars with 100 points merged with 2 stars and 250
    // points gives 3 stars and 250 points. Merging the same results twice therefore changes
    // nothing.
    MyLevelResult& kept = into[level];
    kept.stars = std::max(kept.stars, result.stars);
    kept.score = std::max(kept.score, result.score);
  }
}

// Whole numbers as the file has always written them: 2.0.
std::string encode(const Results& results) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [level, result] : results)
    doc[std::to_string(level)] = {{"stars", result.stars},
                                  {"score", static_cast<double>(result.score)}};
  return doc.dump();
}

MyLevelResults& known(Services& services, GameState& state) {
  MyLevelResults& results = state.myLevelResults;
  if (results.read) return results;
  // Set before reading, so that a failed read is logged once and not tried again at each lookup.
  results.read = true;
  std::string problem;
  if (const auto stored = readResults(services, problem))
    results.levels = *stored;
  else
    services.log.error(problem);
  return results;
}

}  // namespace

MyLevelResult myLevelResult(Services& services, GameState& state, int level) {
  const Results& levels = known(services, state).levels;
  // Looked up with find, as indexing the map would add an empty entry for a level never won.
  const auto found = levels.find(level);
  return found == levels.end() ? MyLevelResult{} : found->second;
}

void recordMyLevelResult(Services& services, GameState& state, int level, MyLevelResult won) {
  MyLevelResults& results = known(services, state);
  merge(results.levels,
        {{level,
          {std::clamp(won.stars, 0.0, kMaxStars), std::clamp(won.score, Score{0}, kMaxScore)}}});
  // Must be set before the save, which otherwise returns at once as having nothing to write.
  results.unsaved = true;
  const bool ok = saveMyLevelResults(services, state);
  // A result saved says nothing of the campaign's saves, which may be refused.
  if (!ok || state.saves.refused.empty()) noteSave(services, state.saves, ok, results.problem);
}

bool saveMyLevelResults(Services& services, GameState& state) {
  MyLevelResults& results = state.myLevelResults;
  if (!results.unsaved) return true;
  std::string problem;
  // When the stored results cannot be read, the write is skipped and the problem is reported
  // below.
  if (const auto stored = readResults(services, problem)) {
    merge(results.levels, *stored);  // what another run saved since stays
    if (services.storage.writeAll(kMyLevelResultsFile, encode(results.levels))) {
      results.unsaved = false;
      results.problem.clear();
      return true;
    }
    problem =
        "Could not save " + std::string(kMyLevelResultsFile) + ": " + services.storage.lastError();
  }
  // Logged only when the problem differs from the last one, so repeated tries do not fill the log.
  if (problem != results.problem)
    services.log.error(problem + "; My levels' results are kept for this run");
  results.problem = problem;
  return false;
}

}  // namespace bf
