#pragma once

#include <cstdio>
#include <vector>

#include "tools/levelcheck/level_table.hpp"

namespace bf {

// What the checker found for one whole world.
struct WorldRow {
  int world = 1;
  double casualRate = 0;  // the mean of its levels' casual win rates, percent
  // The share of seeds on which a casual player who wins each level once,
  // from the first world checked through this one, has the stars for the
  // next world's gate; -1 for the last world, which has none.
  double gateShare = -1;
};

// The worlds whose every level is in `rows`, in order. A level lost on a
// seed is played again on the seeds after it (in a ring) until it is won.
std::vector<WorldRow> summariseWorlds(const std::vector<LevelRow>& rows, int levelsPerWorld,
                                      int worlds, int starsPerGate);

struct WorldRules {
  double minFirstWorldRate = 80;  // World 1's casual win rate, percent
  double minLastWorldRate = 40;   // the last world's
  double maxLastWorldRate = 55;
  double minFall = 3;  // points below the world before
  double minGateShare = 0.6;
  int worlds = 8;
};

std::vector<RuleBreak> worldRuleBreaks(const std::vector<WorldRow>& worlds,
                                       const WorldRules& rules);

// The worlds as Markdown, one row each.
void writeWorldTable(std::FILE* out, const std::vector<WorldRow>& worlds);

}  // namespace bf
