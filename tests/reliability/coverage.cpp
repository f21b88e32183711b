/*
 * Tallies what a long run has gone through and works out what is left. observe derives levels and
 * places from the frame's screen and state, while undo, redo and share, which no screen shows, are
 * reported straight to visited. The queries read the same two tallies, so a level or place is no
 * longer asked for once it is recorded.
 */
#include "tests/reliability/coverage.hpp"

#include <cstdio>

#include "engine/screen.hpp"
#include "play/level.hpp"
#include "play/pause_panel.hpp"
#include "shell/game_state.hpp"
#include "shell/screens.hpp"

namespace bf::reliability {

void Coverage::observe(const Screen& screen, const GameState& state, bool levelsSeen) {
  const bool play = screen.name() == kRoomMainGame;
  // Counts the change from outside to inside, so a panel open for 200 frames is one visit. The
  // flag is also written when false, which lets the next entry count again.
  const auto entered = [this](bool& was, bool now, const char* place) {
    if (now && !was) visited(place);
    was = now;
  };
  entered(paused_, play && screen.exists<PausePanel>(), "pause panel");
  entered(inMyLevels_, screen.name() == kRoomMyLevels, "My levels");
  entered(inMyLevel_, play && state.levelSource == LevelSource::MyLevel, "a My level played");
  entered(inTest_, play && state.levelSource == LevelSource::TestPlay, "test-play");
  if (levelsSeen && play && state.levelSource == LevelSource::Campaign)
    reached(levelFileNumber(state.levelNum, state.numLevels));
}

long Coverage::visits(const std::string& place) const {
  const auto it = visits_.find(place);
  return it == visits_.end() ? 0 : it->second;
}

int Coverage::nextLevel() const {
  for (int level = first_; level <= last_; ++level)
    if (!levels_.count(level)) return level;
  return 0;
}

std::string Coverage::nextPlace() const {
  for (const std::string& place : kPlaces())
    if (visits(place) == 0) return place;
  return "";
}

std::vector<std::string> Coverage::missing() const {
  std::vector<std::string> out;
  std::string levels;
  for (int level = first_; level <= last_; ++level)
    if (!levels_.count(level)) levels += (levels.empty() ? "" : ",") + std::to_string(level);
  if (!levels.empty()) out.push_back("levels never reached: " + levels);
  for (const std::string& place : kPlaces())
    if (visits(place) == 0) out.push_back("never went through " + place);
  return out;
}

void Coverage::print() const {
  int inRange = 0;
  // Levels outside the range may have been recorded too and must not count: with range 5-8 and
  // levels 3, 5 and 6 reached, this prints 2 of 4.
  for (int level : levels_) inRange += level >= first_ && level <= last_;
  std::printf("  visited: levels %d-%d: %d of %d reached", first_, last_, inRange,
              last_ - first_ + 1);
  for (const std::string& place : kPlaces()) std::printf("; %s %ld", place.c_str(), visits(place));
  std::printf("\n");
}

}  // namespace bf::reliability
