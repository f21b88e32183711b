#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace bf {

class GameState;
class Storage;
struct Services;

constexpr const char* kSettingsFile = "data002";
constexpr const char* kStarsFile = "stars";
constexpr const char* kBadSettingsFile = "data002.bad";
constexpr const char* kBadStarsFile = "stars.bad";
// Damaged files kept aside: "stars.bad", then "stars.bad.1" up to this many.
constexpr int kKeptDamagedCopies = 5;
// Both files hold a few hundred numbers; anything far larger is not ours.
constexpr std::size_t kSaveFileMaxBytes = 32 << 10;

// Writes the settings file and the stars file from the game state, unless
// a file that is there could not be read at the start of the run: that one
// is never written over.
void saveIni(Services& services, GameState& state);
// Reads both files into the game state at the first call of a run; later
// calls give back what the last save was asked to write, whatever the disk
// made of it. Missing files give defaults; damaged ones are kept aside; levels that the stars
// show won open the level after them.
void loadProgress(Services& services, GameState& state);

// Moves a damaged file of progress to the first free name of "<name>.bad",
// "<name>.bad.1", ... so that no damaged copy replaces an older one. Gives
// the name it took, or nothing when none was free or the move failed.
std::optional<std::string> keepDamagedAside(Storage& storage, const std::string& name);

}  // namespace bf
