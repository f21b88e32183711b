#include "tools/levelcheck/level_run.hpp"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/game_hooks.hpp"
#include "platform/headless/headless_runner.hpp"
#include "play/casual_autoplay.hpp"
#include "play/controller_game.hpp"
#include "play/level_end.hpp"
#include "shell/screens.hpp"
#include "tools/levelcheck/pocket_timer.hpp"

namespace bf {

namespace {

constexpr long kStarsAfterWin = 240;  // frames for the stars still falling at the win

std::uint64_t gameSeed(const RunSpec& spec) {
  return static_cast<std::uint64_t>(spec.seed) * 7919 + static_cast<std::uint64_t>(spec.level);
}

GameHooks hooksFor(const RunSpec& spec) {
  GameHooks hooks = makeGameHooks();
  if (spec.bot == Bot::Casual) {
    auto casual = std::make_shared<CasualAutoplay>(gameSeed(spec) ^ 0xca5a1);
    hooks.autoplay = [casual](Runtime& runtime, InputState& input) { (*casual)(runtime, input); };
  }
  return hooks;
}

}  // namespace

// Each run has a data folder of its own, named for this process too, as
// checks of other checkouts may run at the same time.
Attempt playLevel(const RunSpec& spec) {
  const char* who = spec.bot == Bot::Casual ? "casual" : "perfect";
  const auto dir = std::filesystem::temp_directory_path() /
                   ("brickfall-levelcheck-" + std::to_string(::getpid()) + "-" + who + "-" +
                    std::to_string(spec.level) + "-" + std::to_string(spec.seed));
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  HeadlessOptions h;
  h.dataDir = dir.string();
  h.assetsDir = spec.assetsDir;
  h.seed = gameSeed(spec);
  h.level = spec.level;
  h.draw = false;  // the checker looks at the game, never at the picture
  Attempt a;
  {
    HeadlessGame game(h, hooksFor(spec));
    while (game.runtime().screen().name() != kRoomMainGame) game.step();
    game.setAutoplay(true);
    PocketTimer pockets;
    long end = spec.frameLimit;
    for (long f = 0; f < end; ++f) {
      game.step();
      const Screen& screen = game.runtime().screen();
      if (screen.name() != kRoomMainGame) break;
      if (const auto* c = screen.first<ControllerGame>()) a.stars = static_cast<int>(c->levelStars);
      if (a.won) continue;
      a.frames = f + 1;
      if (screen.exists<GameWon>()) {
        a.won = true;
        end = f + kStarsAfterWin;
      }
      if (screen.exists<GameOver>()) break;
      pockets.observe(screen, f);
    }
    a.longestPocket = pockets.longest();
  }
  std::filesystem::remove_all(dir, ignored);
  return a;
}

}  // namespace bf
