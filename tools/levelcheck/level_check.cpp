// Plays every level with the perfect autoplay bot and with a casual one, for
// several seeds each, and reports per level the perfect bot's win rate and
// times to win, the casual bot's win rate, median time to win and dry play,
// the longest stretch without the ball touching the bat or a brick, and the
// stars caught; per world, the casual bot's mean win rate and how often its
// stars open the next world. Prints the levels and worlds that break the
// rules and fails when any does (with --no-rules, only when a level is
// never won).
//
//   level_check [--levels A-B] [--seeds N] [--first-seed S] [--frames N] [--jobs N]
//               [--assets DIR] [--table FILE] [--curve FILE.png] [--no-rules]
//               [--known L1,L2,wW,...]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game_hooks.hpp"
#include "shell/game_state.hpp"
#include "tools/levelcheck/curve_picture.hpp"
#include "tools/levelcheck/level_run.hpp"
#include "tools/levelcheck/level_table.hpp"
#include "tools/levelcheck/world_table.hpp"

namespace bf {
namespace {

struct Options {
  int firstLevel = 1, lastLevel = kNumLevels;
  int seeds = 100;
  int firstSeed = 1;
  long frames = 36000;  // ten minutes of play
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string assets;
  std::string table;
  std::string curve;
  bool rules = true;
  // Levels and worlds whose breaks are printed but do not fail the check.
  std::set<int> known, knownWorlds;
};

// "12,30,w3": levels 12 and 30, world 3.
bool parseKnownList(const char* text, std::set<int>& levels, std::set<int>& worlds) {
  std::istringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    const bool world = !item.empty() && item[0] == 'w';
    const int n = std::atoi(item.c_str() + (world ? 1 : 0));
    if (n < 1 || n > (world ? kNumWorlds : kNumLevels)) return false;
    (world ? worlds : levels).insert(n);
  }
  return true;
}

bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-rules") {
      o.rules = false;
      continue;
    }
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (v == nullptr) return false;
    ++i;
    if (arg == "--levels") {
      if (std::sscanf(v, "%d-%d", &o.firstLevel, &o.lastLevel) == 1) o.lastLevel = o.firstLevel;
    } else if (arg == "--seeds") {
      o.seeds = std::atoi(v);
    } else if (arg == "--first-seed") {
      o.firstSeed = std::atoi(v);
    } else if (arg == "--curve") {
      o.curve = v;
    } else if (arg == "--frames") {
      o.frames = std::atol(v);
    } else if (arg == "--jobs") {
      o.jobs = std::max(1, std::atoi(v));
    } else if (arg == "--assets") {
      o.assets = v;
    } else if (arg == "--table") {
      o.table = v;
    } else if (arg == "--known") {
      if (!parseKnownList(v, o.known, o.knownWorlds)) return false;
    } else {
      return false;
    }
  }
  return o.firstLevel >= 1 && o.lastLevel <= kNumLevels && o.firstLevel <= o.lastLevel &&
         o.seeds > 0 && o.firstSeed > 0 && o.frames > 0;
}

// Every play of every level, shared out to the workers; each slot is written
// by one worker only.
std::vector<Attempt> playAll(const Options& o) {
  const int levels = o.lastLevel - o.firstLevel + 1;
  const int plays = levels * o.seeds * 2;
  std::vector<Attempt> results(static_cast<std::size_t>(plays));
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (int j = 0; j < o.jobs; ++j)
    workers.emplace_back([&] {
      for (int k; (k = next++) < plays;) {
        LevelRun run{o.assets, o.firstLevel + k / (2 * o.seeds), o.firstSeed + k / 2 % o.seeds,
                     k % 2 == 0 ? Bot::Perfect : Bot::Casual, o.frames};
        results[static_cast<std::size_t>(k)] = playLevel(run);
      }
    });
  for (auto& w : workers) w.join();
  return results;
}

std::vector<LevelRow> summariseAll(const Options& o, const std::vector<Attempt>& results) {
  std::vector<LevelRow> rows;
  for (int l = o.firstLevel; l <= o.lastLevel; ++l) {
    std::vector<Attempt> perfect, casual;
    for (int s = 0; s < o.seeds; ++s) {
      const auto at = static_cast<std::size_t>(((l - o.firstLevel) * o.seeds + s) * 2);
      perfect.push_back(results[at]);
      casual.push_back(results[at + 1]);
    }
    rows.push_back(summarise(l, perfect, casual));
  }
  return rows;
}

}  // namespace
}  // namespace bf

int main(int argc, char** argv) {
  bf::Options o;
  if (!bf::parseArgs(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: level_check [--levels A-B] [--seeds N] [--first-seed S] [--frames N] "
                 "[--jobs N] [--assets DIR] [--table FILE] [--curve FILE.png] [--no-rules] "
                 "[--known L1,L2,wW,...]\n");
    return 2;
  }
  if (o.assets.empty()) o.assets = bf::findAssetsDir(argv[0]);
  const std::vector<bf::LevelRow> rows = bf::summariseAll(o, bf::playAll(o));
  const std::vector<bf::WorldRow> worlds = bf::summariseWorlds(
      rows, bf::kLevelsPerWorld, bf::kNumWorlds, static_cast<int>(bf::makeDestinations()[1].stars));
  bf::writeTable(stdout, rows, bf::kLevelsPerWorld);
  std::printf("\n");
  bf::writeWorldTable(stdout, worlds);
  if (!o.table.empty()) {
    std::FILE* file = std::fopen(o.table.c_str(), "w");
    if (file == nullptr) {
      std::fprintf(stderr, "could not write %s\n", o.table.c_str());
      return 1;
    }
    std::fprintf(file, "Level check: seeds %d to %d, both bots, at most %ld frames a play.\n\n",
                 o.firstSeed, o.firstSeed + o.seeds - 1, o.frames);
    if (!o.curve.empty())
      std::fprintf(file,
                   "![The casual bot's win rate (above) and median time to win (below), level by "
                   "level](%s)\n\n",
                   std::filesystem::path(o.curve).filename().c_str());
    bf::writeTable(file, rows, bf::kLevelsPerWorld);
    std::fprintf(file, "\n");
    bf::writeWorldTable(file, worlds);
    std::fclose(file);
  }
  if (!o.curve.empty() && !bf::writeCurvePicture(o.curve, rows, bf::kLevelsPerWorld)) {
    std::fprintf(stderr, "could not write %s\n", o.curve.c_str());
    return 1;
  }
  int neverWon = 0;
  for (const bf::LevelRow& row : rows)
    if (row.perfectWins == 0) {
      std::printf("level %d: never won\n", row.level);
      ++neverWon;
    }
  if (!o.rules) return neverWon == 0 ? 0 : 1;
  bf::LevelRules rules;
  rules.levelsPerWorld = bf::kLevelsPerWorld;
  std::vector<bf::RuleBreak> breaks = bf::ruleBreaks(rows, rules);
  bf::WorldRules worldRules;
  worldRules.worlds = bf::kNumWorlds;
  for (bf::RuleBreak& b : bf::worldRuleBreaks(worlds, worldRules)) breaks.push_back(std::move(b));
  int failing = 0;
  for (const bf::RuleBreak& b : breaks) {
    const bool known =
        b.world != 0 ? o.knownWorlds.count(b.world) != 0 : o.known.count(b.level) != 0;
    std::printf("%s%s\n", b.text.c_str(), known ? " (known, still to redesign)" : "");
    failing += known ? 0 : 1;
  }
  std::printf("%d rule breaks in %zu levels, besides the known ones\n", failing, rows.size());
  return failing == 0 && neverWon == 0 ? 0 : 1;
}
