#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/game_host.hpp"
#include "engine/runtime.hpp"
#include "engine/services.hpp"
#include "platform/sdl/render/renderer_choice.hpp"

namespace bf {

struct SdlOptions {
  // Empty: SDL_GetPrefPath("Brickfall", "Brickfall"); on the web "/data", an
  // IndexedDB mount the page makes.
  std::string dataDir;
  std::string assetsDir;
  // None: a fresh seed each run. With one, start-up lasts the headless game's
  // fixed frames, so the run plays frame for frame as the headless one.
  std::optional<std::uint64_t> seed;
  int level = 0;  // launch straight into this level
  DeviceKind device = DeviceKind::Desktop;
  int windowWidth = 0, windowHeight = 0;  // 0: 480x800
  bool autoplay = false;
  std::string replay;  // a replay file or code to watch once the game is ready
  RendererKind renderer = RendererKind::Auto;
  long frames = -1;  // quit after this many frames (measurements)
  // A small JSON picture of the game for the web page and its browser test
  // (brickfall_state_json); none: "{}".
  std::function<std::string(Runtime&)> describeForPage;
};

// The game in a window (or a page's canvas on the web). Returns the exit
// code; on the web it never returns.
int runSdlApp(const SdlOptions& options, const GameHooks& hooks);

}  // namespace bf
