#pragma once

namespace bf {

class GameState;
struct Services;

constexpr const char* kSettingsFile = "data002";
constexpr const char* kStarsFile = "stars";
constexpr const char* kBadStarsFile = "stars.bad";

// Writes the settings file and the stars file from the game state.
void saveIni(Services& services, GameState& state);
// Reads both files back into the game state; missing ones give defaults.
void loadProgress(Services& services, GameState& state);

}  // namespace bf
