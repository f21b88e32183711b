#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/game_assets.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"

namespace bf {

class Log;

// What a host needs of the game, so that hosts know nothing of it.
struct GameHooks {
  std::function<std::unique_ptr<AppState>(const std::string& assetsDir, Log& log, int level)>
      makeState;
  std::function<void(Runtime&)> addScreens;
  std::string firstScreen;
  // Its images and font, which every host loads before the game starts.
  AssetFiles assets;
  // Moves the pointer for the game when autoplay is on.
  std::function<void(Runtime&, InputState&)> autoplay;
};

// The game assembled on a platform's services: its state, its runtime with
// the game's screens, started on the first one. The headless game, the
// window and the benchmarks all start the game here.
class GameHost {
 public:
  // With a level, start-up leads straight into it.
  GameHost(const Services& services, const GameHooks& hooks, const std::string& assetsDir,
           int level);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  Services& services() { return services_; }
  Runtime& runtime() { return *runtime_; }
  const Runtime& runtime() const { return *runtime_; }
  AppState& state() { return *state_; }
  const GameHooks& hooks() const { return hooks_; }

  // The bot's move for the next frame, if the game has a bot.
  void autoplay(InputState& input) {
    if (hooks_.autoplay) hooks_.autoplay(*runtime_, input);
  }

 private:
  Services services_;
  const GameHooks hooks_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace bf
