/*
 * Connects the game to the engine's host and locates its assets. makeGameHooks fills a table of
 * callbacks that build the GameState, register a layout for each room and handle replays. The
 * lambdas stored in it capture nothing, so they work only on the arguments they are given.
 * findAssetsDir searches folders relative to the running program.
 */
#include "app/game_hooks.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "editor/editor_screen.hpp"
#include "levelselect/intro_screen.hpp"
#include "levelselect/my_levels_screen.hpp"
#include "play/autoplay.hpp"
#include "play/maingame_screen.hpp"
#include "play/replay_watch.hpp"
#include "shell/game_state.hpp"
#include "shell/screens.hpp"
#include "ui/save_notice.hpp"
#include "ui/startup.hpp"

namespace bf {

GameHooks makeGameHooks() {
  GameHooks hooks;
  hooks.makeState = [](const std::string& assetsDir, Log& log, int level) {
    auto state = std::make_unique<GameState>(loadGameConfig(assetsDir, log));
    state->launchLevel = level;
    return std::unique_ptr<AppState>(std::move(state));
  };
  hooks.addScreens = [](Runtime& rt) {
    // Every screen can tell the player that progress cannot be saved.
    auto withSaveNotice = [](void (*layout)(Screen&)) {
      // The returned function holds its own copy of the layout pointer, so it stays usable after
      // addScreens returns.
      return [layout](Screen& s) {
        layout(s);
        s.spawn<SaveNotice>(0, 0);
      };
    };
    rt.addScreen(kRoomInit, withSaveNotice(layoutInit));
    rt.addScreen(kRoomStartup, withSaveNotice(layoutStartup));
    rt.addScreen(kRoomIntro, withSaveNotice(layoutIntro));
    rt.addScreen(kRoomMainGame, withSaveNotice(layoutMainGame));
    rt.addScreen(kRoomEditor, withSaveNotice(layoutEditor));
    rt.addScreen(kRoomMyLevels, withSaveNotice(layoutMyLevels));
  };
  hooks.firstScreen = kRoomInit;
  hooks.assets = {"images", "fonts/game.ttf"};
  hooks.autoplay = autoplay;
  hooks.readyForReplay = [](const Runtime& rt) {
    return rt.screen().name() == kRoomIntro && !rt.switchPending();
  };
  hooks.openReplay = [](Runtime& rt, std::string_view text) {
    return watchReplayText(rt, text, kRoomIntro);
  };
  hooks.replayOutcome = [](const Runtime& rt) -> std::optional<bool> {
    const auto& watching = static_cast<const GameState&>(rt.app()).watching;
    // No answer until playback has ended with a replay being watched; one that ended without a
    // verdict counts as false.
    if (!rt.playbackEnded() || !watching) return std::nullopt;
    return watching->endedAsRecorded.value_or(false);
  };
  return hooks;
}

namespace {

bool isDir(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string exeDir(const char* argv0) {
  char buf[PATH_MAX];
  // readlink writes no terminator, so its returned length bounds the string. On failure argv[0]
  // stands in: "bin/game" gives "bin", a bare "game" gives ".".
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string path = n > 0 ? std::string(buf, static_cast<std::size_t>(n))
                           : std::string(argv0 != nullptr ? argv0 : ".");
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

std::string findAssetsDir(const char* argv0, bool buildFallback) {
  const std::string dir = exeDir(argv0);
  // The first match wins. A candidate must hold images or levels, so an empty assets folder beside
  // the program does not hide a later one.
  for (const std::string& candidate :
       {dir + "/assets", dir + "/" BRICKFALL_ASSETS_FROM_PROGRAM, dir + "/../assets"})
    if (isDir(candidate + "/images") || isDir(candidate + "/levels")) return candidate;
  if (!buildFallback) return dir + "/assets";
#ifdef BRICKFALL_BUILD_ASSETS
  return BRICKFALL_BUILD_ASSETS;
#else
  return dir + "/assets";
#endif
}

}  // namespace bf
