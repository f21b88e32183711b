/*
 * Gathers the level rows into whole worlds, works out how often the casual bot's stars open the
 * next world, and checks and prints the result. summariseWorlds picks the levels, gatesReached
 * replays the star count seed by seed over them, and the shares and mean rates go into one row per
 * world for worldRuleBreaks and writeWorldTable. The star lists of all levels must have the same
 * length and seed order, since one index stands for the same seed in each of them.
 */
#include "tools/levelcheck/world_table.hpp"

#include <string>

namespace bf {

namespace {

// The stars of the first win on seed `seed` or the seeds after it; -1 if
// the level is never won.
int starsOfFirstWin(const std::vector<int>& starsBySeed, std::size_t seed) {
  const std::size_t n = starsBySeed.size();
  // Goes round the ring once: for stars {-1, 2, -1} and seed 2 it looks at places 2, 0 and 1 and
  // returns 2. An empty list skips the loop and gives -1.
  for (std::size_t k = 0; k < n; ++k)
    if (const int stars = starsBySeed[(seed + k) % n]; stars >= 0) return stars;
  return -1;
}

// Per seed, whether each world's gate after it is reached: reached[w][s].
std::vector<std::vector<bool>> gatesReached(const std::vector<const LevelRow*>& levels,
                                            int levelsPerWorld, int starsPerGate) {
  // Needs at least one level and a whole number of worlds; summariseWorlds sees to both before the
  // call.
  const std::size_t seeds = levels.front()->casualStarsBySeed.size();
  const std::size_t worlds = levels.size() / static_cast<std::size_t>(levelsPerWorld);
  std::vector<std::vector<bool>> reached(worlds, std::vector<bool>(seeds, false));
  for (std::size_t s = 0; s < seeds; ++s) {
    long total = 0;
    bool stuck = false;
    for (std::size_t l = 0; l < levels.size(); ++l) {
      const int stars = starsOfFirstWin(levels[l]->casualStarsBySeed, s);
      // Once a level cannot be won, this gate and all later ones stay shut. The -1 that goes into
      // the total then does no harm, as the total is no longer decisive.
      stuck = stuck || stars < 0;
      total += stars;
      const std::size_t w = l / static_cast<std::size_t>(levelsPerWorld);
      // The total runs on across worlds, so the gates grow with it: at 10 stars per gate the
      // second world checked needs 20. Both count from the first world of the run, not from world
      // 1.
      if ((l + 1) % static_cast<std::size_t>(levelsPerWorld) == 0)
        reached[w][s] = !stuck && total >= static_cast<long>(starsPerGate * (w + 1));
    }
  }
  return reached;
}

std::string worldText(int world) {
  return "world " + std::to_string(world) + ": ";
}

}  // namespace

std::vector<WorldRow> summariseWorlds(const std::vector<LevelRow>& rows, int levelsPerWorld,
                                      int worlds, int starsPerGate) {
  // The run's whole worlds, from its first one on, without a gap.
  std::vector<const LevelRow*> levels;
  for (const LevelRow& row : rows) {
    // With 8 levels per world, a run of levels 5 to 26 skips 5 to 8 and collects 9 to 26; the cut
    // below then drops 25 and 26, leaving worlds 2 and 3.
    if (!levels.empty() && row.level != levels.back()->level + 1) break;
    if (levels.empty() && (row.level - 1) % levelsPerWorld != 0) continue;
    levels.push_back(&row);
  }
  levels.resize(levels.size() - levels.size() % static_cast<std::size_t>(levelsPerWorld));
  std::vector<WorldRow> out;
  // Also keeps the gate share from being divided by zero seeds.
  if (levels.empty() || levels.front()->casualStarsBySeed.empty()) return out;
  const auto reached = gatesReached(levels, levelsPerWorld, starsPerGate);
  for (std::size_t w = 0; w < reached.size(); ++w) {
    WorldRow row;
    // The world's number in the game, taken from its first level, as w only counts from the start
    // of the run.
    row.world =
        (levels[w * static_cast<std::size_t>(levelsPerWorld)]->level - 1) / levelsPerWorld + 1;
    double rates = 0;
    for (int l = 0; l < levelsPerWorld; ++l)
      rates += levels[w * static_cast<std::size_t>(levelsPerWorld) + static_cast<std::size_t>(l)]
                   ->casualRate();
    row.casualRate = rates / levelsPerWorld;
    // The last world keeps the default of -1, which the rules skip and the table shows as "-".
    if (row.world < worlds) {
      int count = 0;
      for (const bool r : reached[w]) count += r ? 1 : 0;
      row.gateShare = static_cast<double>(count) / static_cast<double>(reached[w].size());
    }
    out.push_back(row);
  }
  return out;
}

std::vector<RuleBreak> worldRuleBreaks(const std::vector<WorldRow>& worlds,
                                       const WorldRules& rules) {
  std::vector<RuleBreak> out;
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    const WorldRow& w = worlds[i];
    const std::string at = worldText(w.world);
    auto add = [&](std::string text) { out.push_back({0, w.world, std::move(text)}); };
    const std::string rate = percentText(w.casualRate);
    if (w.world == 1 && w.casualRate < rules.minFirstWorldRate)
      add(at + "the casual bot wins " + rate + " on average, under " +
          percentText(rules.minFirstWorldRate));
    // Applies only when the run covers the whole last world.
    if (w.world == rules.worlds &&
        (w.casualRate < rules.minLastWorldRate || w.casualRate > rules.maxLastWorldRate))
      add(at + "the casual bot wins " + rate + " on average, outside " +
          percentText(rules.minLastWorldRate) + "-" + percentText(rules.maxLastWorldRate));
    // After a world at 70%, a minimum fall of 3 points accepts 67% and reports anything above it.
    if (i > 0 && worlds[i - 1].world == w.world - 1 &&
        w.casualRate > worlds[i - 1].casualRate - rules.minFall)
      add(at + "the casual bot wins " + rate + " on average, not " +
          std::to_string(static_cast<int>(rules.minFall)) + " points under the world before's " +
          percentText(worlds[i - 1].casualRate));
    if (w.gateShare >= 0 && w.gateShare < rules.minGateShare)
      add(at + "winning each level once reaches world " + std::to_string(w.world + 1) +
          "'s gate on " + percentText(100 * w.gateShare) + " of seeds, under " +
          percentText(100 * rules.minGateShare));
  }
  return out;
}

void writeWorldTable(std::FILE* out, const std::vector<WorldRow>& worlds) {
  std::fprintf(out,
               "| world | casual wins (average) | next world's gate reached |\n"
               "|---:|---:|---:|\n");
  for (const WorldRow& w : worlds)
    std::fprintf(out, "| %d | %.1f%% | %s |\n", w.world, w.casualRate,
                 w.gateShare < 0 ? "-" : percentText(100 * w.gateShare).c_str());
}

}  // namespace bf
