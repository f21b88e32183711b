/*
 * Puts a game together on a platform's services, with the clock, storage and analytics wrapped
 * before the game sees them.
 */
#include "engine/game_host.hpp"

namespace bf {

GameHost::GameHost(const Services& services, const GameHooks& hooks, const std::string& assetsDir,
                   int level)
    : storage_(services.storage),
      analytics_(services.analytics),
      services_{services.canvas, services.audio, storage_,        clock_,
                services.random, services.log,   services.prompt, services.browser,
                services.device, analytics_,     services.ads,    services.sprites,
                services.fonts},
      hooks_(hooks) {
  // Until the wrappers get the runtime, the clock reads 0 and writes pass straight through.
  // Screens are added before start names the first.
  state_ = hooks_.makeState(assetsDir, services_.log, level);
  runtime_ = std::make_unique<Runtime>(services_, *state_);
  clock_.runtime = runtime_.get();
  storage_.runtime = runtime_.get();
  analytics_.runtime = runtime_.get();
  hooks_.addScreens(*runtime_);
  runtime_->start(hooks_.firstScreen);
}

GameHost::~GameHost() = default;

}  // namespace bf
