#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "shell/level_format.hpp"

namespace bf {

class GameState;
struct Services;

// Where level files live. The 64 campaign levels ship with the game and are
// never written. The player's own levels ("My levels") are files of their
// own in the data directory, which the campaign never reads. A level author
// (or a test) may replace campaign level N with a file "campaign-N.dat" in
// the data directory; the game itself never writes one.

constexpr int kMaxMyLevel = 9999;

// "my-level-5.dat"
std::string myLevelFileName(int level);
// "campaign-5.dat"
std::string campaignOverrideName(int level);
// "5.dat": where the editor used to save, and the shipped file's name.
std::string oldLevelFileName(int level);

// The first line of a level file, or what went wrong reading it.
struct LevelText {
  std::optional<std::string> text;
  std::string name;     // the file's name, for messages
  std::string problem;  // why there is no text
};

// Campaign level `level`: the author's replacement if there is one, else
// the shipped file.
LevelText readCampaignText(Services& services, const GameState& state, int level);
// My level `level`.
LevelText readMyLevelText(Services& services, int level);
bool myLevelExists(Services& services, int level);
// The smallest number not yet used by My levels.
int firstFreeMyLevel(Services& services);

// Levels the editor saved under the old names ("N.dat" in the data
// directory) become My levels of the same number. Nothing is deleted: a
// file whose new name is taken stays where it is, and is reported.
// Returns how many files were moved.
int moveOldLevels(Services& services);

}  // namespace bf
