#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bf {

class GameState;
class Storage;
struct SaveStatus;
struct Services;

constexpr const char* kSettingsFile = "data002";
constexpr const char* kStarsFile = "stars";
constexpr const char* kBadSettingsFile = "data002.bad";
constexpr const char* kBadStarsFile = "stars.bad";
// The event log the desktop and web builds keep beside the saves.
constexpr const char* kEventLogFile = "analytics.jsonl";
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

// The files the game itself writes into the data directory, and so the
// only ones whose leftovers start-up may remove.
bool isOwnFileName(std::string_view name);
// Start-up's clean-up of temporary files that saves of the game's own files
// left when their writer stopped mid-save and is no longer running.
void removeLeftoverSaves(Services& services);
// Tells the player and the log how a save went (the settings and stars are
// reported by saveIni; My levels' results report through here).
void noteSave(Services& services, SaveStatus& saves, bool ok, const std::string& why);

// Moves a damaged file of progress to the first free name of "<name>.bad",
// "<name>.bad.1", ... so that no damaged copy replaces an older one. Gives
// the name it took, or nothing when none was free or the move failed.
std::optional<std::string> keepDamagedAside(Storage& storage, const std::string& name);

}  // namespace bf
