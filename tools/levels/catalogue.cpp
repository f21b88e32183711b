/*
 * Turns the worlds' layouts into numbered, scored levels and gathers faults as text instead of
 * stopping at the first. Each layout is parsed, scored and checked in turn; the total count and
 * the run of scores are checked once all levels are in. A faulty level still enters the catalogue,
 * so the fault list is what tells whether the checks passed.
 */
#include "catalogue.hpp"

#include "difficulty.hpp"
#include "layout_parser.hpp"
#include "level_checks.hpp"
#include "progression.hpp"

namespace bf::levels {
namespace {

// The first two worlds keep the ground near the bat clear.
constexpr int kLastWorldWithOpenGround = 2;

std::string levelPrefix(const Level& level) {
  return "level " + std::to_string(level.number) + " (" + level.name + "): ";
}

void addLevel(const World& world, int worldNumber, const LevelLayout& layout, Catalogue& out) {
  Level level;
  // Numbers run on across worlds, so a level missing from one world shifts the numbers of all
  // later ones.
  level.number = static_cast<int>(out.levels.size()) + 1;
  level.world = worldNumber;
  level.name = layout.name;
  ParsedLevel parsed = parseLayout(layout, world.legend);
  level.bricks = std::move(parsed.bricks);
  level.score = difficultyScore(level.bricks);
  LevelRules rules{worldNumber <= kLastWorldWithOpenGround};
  std::vector<std::string> faults = parsed.errors;
  // The checks run only after a clean parse, as bricks the parser left out could cause misleading
  // faults, such as too few breakable bricks.
  if (faults.empty()) faults = checkLevel(level.bricks, rules);
  for (const std::string& f : faults) out.faults.push_back(levelPrefix(level) + f);
  out.levels.push_back(std::move(level));
}

}  // namespace

Catalogue buildCatalogue(const std::vector<World>& worlds) {
  Catalogue out;
  for (std::size_t w = 0; w < worlds.size(); ++w) {
    const World& world = worlds[w];
    if (world.levels.size() != static_cast<std::size_t>(kLevelsPerWorld))
      out.faults.push_back(world.name + " has " + std::to_string(world.levels.size()) +
                           " levels, not " + std::to_string(kLevelsPerWorld));
    for (const LevelLayout& layout : world.levels)
      addLevel(world, static_cast<int>(w) + 1, layout, out);
  }
  if (out.levels.size() != static_cast<std::size_t>(kLevelCount))
    out.faults.push_back("the game has " + std::to_string(out.levels.size()) + " levels, not " +
                         std::to_string(kLevelCount));
  std::vector<double> scores;
  for (const Level& level : out.levels) scores.push_back(level.score);
  for (const std::string& f : checkProgression(scores, kLevelsPerWorld)) out.faults.push_back(f);
  return out;
}

}  // namespace bf::levels
