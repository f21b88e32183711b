#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "engine/services.hpp"
#include "shell/config.hpp"
#include "shell/editor_session.hpp"
#include "shell/my_level_results.hpp"
#include "shell/pause_clock.hpp"
#include "shell/power_ups.hpp"
#include "shell/progress.hpp"
#include "shell/replay_file.hpp"
#include "shell/save_status.hpp"
#include "shell/settings.hpp"

namespace bf {

// One world: its title and the total of stars that opens it.
struct Destination {
  std::string name;
  int stars = 0;
};

constexpr int kNumLevels = 64;

// What the play screen plays: a campaign level, one of My levels (levelNum
// is its number), or the editor's layout under test (testLayout).
enum class LevelSource { Campaign, MyLevel, TestPlay };

constexpr int kLevelsPerWorld = 8;
constexpr int kNumWorlds = 8;

// The record that outlives screens, in parts that each have their own
// users. Field names are the game's own; the dump and the save files write
// flags as 0 or 1.
class GameState : public AppState {
 public:
  explicit GameState(GameConfig config) : config(std::move(config)) {}

  // What the play screen plays (see LevelSource).
  int levelNum = 1;
  int numLevels = kNumLevels;
  LevelSource levelSource = LevelSource::Campaign;
  std::string testLayout;

  Progress progress;
  TitleMemory title;
  std::vector<Destination> destinations;  // the worlds and the stars that open them
  Settings settings;
  SoundHandle music = kNoSound;  // the music playing, if any

  // The attempt at a level in play.
  int brickCount = 0;
  PowerUps powerUps;
  double difficultyStartTime = 0;

  EditorSession editor;

  // How the attempt on the play screen began, for its replay: the level as
  // played and the play clock.
  struct AttemptStart {
    LevelSource source = LevelSource::Campaign;
    int levelNum = 0;
    std::string layout;  // the level's bricks as played, as a level line
    PauseClock::Parts clock;
    bool ended = false;  // its run has been taken
  };
  AttemptStart attempt;
  // The attempt last played to its end, for "watch".
  std::optional<Replay> lastRun;
  // While a replay plays: the level it carries (played instead of any file).
  std::optional<std::string> replayLayout;

  // While a replay is watched: the replay, where the player goes after it,
  // whether it ended as recorded, and what play may change, given back
  // when the watching ends (the replay's own play saves nothing).
  struct Watching {
    Replay replay;
    std::string returnScreen;
    std::optional<bool> endedAsRecorded;
    Progress progress;
    Settings settings;
    TitleMemory title;
    SaveStatus saves;
    EditorSession editor;
    int levelNum = 1, numLevels = kNumLevels;
    LevelSource levelSource = LevelSource::Campaign;
    std::string testLayout;
    PauseClock playClock;
    PowerUps powerUps;
    int brickCount = 0;
    double difficultyStartTime = 0;
    AttemptStart attempt;
    std::optional<Replay> lastRun;
  };
  std::optional<Watching> watching;
  // A replay opened in the editor or on the page, which the title plays
  // when it next shows; and why the last one could not play.
  struct PendingReplay {
    std::string text;
    std::string returnScreen;
  };
  std::optional<PendingReplay> pendingReplay;
  std::string replayRefusal;

  // The ms clock the game runs on: stands still while play is paused.
  PauseClock playClock;

  const GameConfig config;
  // Launched with a level: after start-up, play it straight away.
  int launchLevel = 0;
  // A share code that came from outside the game (the page's address), for
  // the editor to read when it opens.
  std::string arrivedCode;
  SaveStatus saves;
  MyLevelResults myLevelResults;

  void describe(Fields& out) const override;
};

std::vector<Destination> makeDestinations();

// The world a level belongs to, 0..7.
inline int worldOf(int level) {
  return (level - 1) / kLevelsPerWorld;
}

}  // namespace bf
