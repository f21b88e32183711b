#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/levelcheck/level_run.hpp"

namespace bf {

// What the checker found for one level over all its seeds.
struct LevelRow {
  int level = 1;
  int seeds = 0;
  int perfectWins = 0;
  long medianFrames = -1;  // of the perfect bot's wins; -1 without any
  long p90Frames = -1;
  int casualWins = 0;
  // Frames without a ball touching the bat or a brick, over every play. The
  // rule holds the perfect bot's to account: its shots are the level's own,
  // while a casual player's edge hits send the ball so flat that any
  // emptying field takes a while to bring it back.
  long longestPocket = 0;
  long casualPocket = 0;
  double perfectStars = 0;  // mean caught per win
  double casualStars = 0;

  double perfectRate() const { return seeds > 0 ? 100.0 * perfectWins / seeds : 0; }
  double casualRate() const { return seeds > 0 ? 100.0 * casualWins / seeds : 0; }
};

LevelRow summarise(int level, const std::vector<Attempt>& perfect,
                   const std::vector<Attempt>& casual);

// The rules every shipped level meets; frames at 60 a second.
struct LevelRules {
  double minPerfectRate = 95;    // percent of seeds
  long maxMedianFrames = 10800;  // 3 minutes
  long maxP90Frames = 18000;     // 5 minutes
  long maxPocketFrames = 1200;   // 20 seconds
  double maxCasualRise = 15;     // points above the level before, within a world
  double minFirstWorldCasual = 60;
  double minCasualRate = 10;
  int levelsPerWorld = 8;
};

struct RuleBreak {
  int level = 0;
  std::string text;  // "level 12: median 6:05 to win, over 3:00"
};

// Every rule a level breaks, level by level.
std::vector<RuleBreak> ruleBreaks(const std::vector<LevelRow>& rows, const LevelRules& rules);

// The table as Markdown, one row per level.
void writeTable(std::FILE* out, const std::vector<LevelRow>& rows, int levelsPerWorld);

std::string minutesText(long frames);  // "m:ss"

}  // namespace bf
