/*
 * Builds the state first because the runtime takes a reference to it, and adds the screens before
 * starting the first by name.
 */
#include "engine/game_host.hpp"

namespace bf {

GameHost::GameHost(const Services& services, const GameHooks& hooks, const std::string& assetsDir,
                   int level)
    : services_(services), hooks_(hooks) {
  state_ = hooks_.makeState(assetsDir, services_.log, level);
  runtime_ = std::make_unique<Runtime>(services_, *state_);
  hooks_.addScreens(*runtime_);
  runtime_->start(hooks_.firstScreen);
}

GameHost::~GameHost() = default;

}  // namespace bf
