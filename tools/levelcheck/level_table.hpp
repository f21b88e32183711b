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
  long casualMedianFrames = -1;  // of the casual bot's wins; -1 without any
  double casualDryShare = 0;     // of its play, in stretches of over 10 s without a broken brick
  // Seed by seed, the stars the casual bot caught in a win; -1 for a loss.
  std::vector<int> casualStarsBySeed;

  double perfectRate() const { return seeds > 0 ? 100.0 * perfectWins / seeds : 0; }
  double casualRate() const { return seeds > 0 ? 100.0 * casualWins / seeds : 0; }
};

LevelRow summarise(int level, const std::vector<Attempt>& perfect,
                   const std::vector<Attempt>& casual);

// The rules every shipped level meets; frames at 60 a second.
struct LevelRules {
  double minPerfectRate = 98;   // percent of seeds
  long maxMedianFrames = 9000;  // 2:30
  long maxP90Frames = 14400;    // 4 minutes
  long maxPocketFrames = 1200;  // 20 seconds
  double maxCasualRise = 15;    // points above the level before, within a world
  double minFirstWorldCasual = 60;
  double minCasualRate = 10;
  // The casual bot's median time to win: at most the first on all but one
  // level in slowLevelsPer of those checked, at most the second on every one.
  long casualMedianFrames = 10800;  // 3 minutes
  int slowLevelsPer = 8;
  long maxCasualMedianFrames = 14400;  // 4 minutes
  double maxCasualDryShare = 0.25;
  int levelsPerWorld = 8;
};

struct RuleBreak {
  int level = 0;     // 0 for a world's rule
  int world = 0;     // the world of a world's rule; 0 for a level's
  std::string text;  // "level 12: median 6:05 to win, over 3:00"
};

// Every rule a level breaks, level by level.
std::vector<RuleBreak> ruleBreaks(const std::vector<LevelRow>& rows, const LevelRules& rules);

// The table as Markdown, one row per level.
void writeTable(std::FILE* out, const std::vector<LevelRow>& rows, int levelsPerWorld);

std::string minutesText(long frames);  // "m:ss"
std::string percentText(double p);     // "35%"

}  // namespace bf
