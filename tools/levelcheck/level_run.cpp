/*
 * Plays one level with one bot, without drawing, and measures the play. playLevel starts a game in
 * an emptied folder, steps it to the main game room, turns autoplay on and feeds the frames to the
 * two timers until a win, a loss or the frame limit. After a win it steps on only to collect
 * falling stars. The game's seed and the casual bot's both derive from the run's seed and level.
 */
#include "tools/levelcheck/level_run.hpp"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/game_hooks.hpp"
#include "platform/headless/headless_runner.hpp"
#include "play/casual_autoplay.hpp"
#include "play/controller_game.hpp"
#include "play/level.hpp"
#include "play/level_end.hpp"
#include "shell/screens.hpp"
#include "tools/levelcheck/drought_timer.hpp"
#include "tools/levelcheck/pocket_timer.hpp"

namespace bf {

namespace {

constexpr long kStarsAfterWin = 240;  // frames for the stars still falling at the win

std::uint64_t gameSeed(const LevelRun& run) {
  return static_cast<std::uint64_t>(run.seed) * 7919 + static_cast<std::uint64_t>(run.level);
}

GameHooks hooksFor(const LevelRun& run) {
  GameHooks hooks = makeGameHooks();
  if (run.bot == Bot::Casual) {
    auto casual = std::make_shared<CasualAutoplay>(gameSeed(run) ^ 0xca5a1);
    // The hook shares ownership of the bot, so the bot lives as long as the hook and its copies
    // all drive the same one.
    hooks.autoplay = [casual](Runtime& runtime, InputState& input) { (*casual)(runtime, input); };
  }
  return hooks;
}

}  // namespace

// Each run has a data folder of its own, named for this process too, as
// checks of other checkouts may run at the same time.
Attempt playLevel(const LevelRun& run) {
  const char* who = run.bot == Bot::Casual ? "casual" : "perfect";
  const auto dir = std::filesystem::temp_directory_path() /
                   ("brickfall-levelcheck-" + std::to_string(::getpid()) + "-" + who + "-" +
                    std::to_string(run.level) + "-" + std::to_string(run.seed));
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  HeadlessOptions h;
  h.dataDir = dir.string();
  h.assetsDir = run.assetsDir;
  h.seed = gameSeed(run);
  h.level = run.level;
  h.draw = false;  // the checker looks at the game, never at the picture
  Attempt a;
  {
    // The inner scope destroys the game before its folder is removed.
    HeadlessGame game(h, hooksFor(run));
    while (game.runtime().screen().name() != kRoomMainGame) game.step();
    game.setAutoplay(true);
    PocketTimer pockets;
    DroughtTimer droughts;
    long end = run.frameLimit;
    for (long f = 0; f < end; ++f) {
      game.step();
      const Screen& screen = game.runtime().screen();
      if (screen.name() != kRoomMainGame) break;
      if (const auto* c = screen.first<ControllerGame>())
        a.stars = static_cast<int>(c->record().levelStars);
      // Past the win only the stars are updated; the frame count and both timers stay as they
      // were.
      if (a.won) continue;
      a.frames = f + 1;
      if (screen.exists<GameWon>()) {
        a.won = true;
        // A win at frame 1000 plays on through frame 1239, even beyond the frame limit.
        end = f + kStarsAfterWin;
      }
      if (screen.exists<GameOver>()) break;
      pockets.observe(screen, f);
      droughts.observe(f, countableBricks(screen));
    }
    droughts.finish(a.frames - 1);
    a.longestPocket = pockets.longest();
    a.dryFrames = droughts.dryFrames();
  }
  std::filesystem::remove_all(dir, ignored);
  return a;
}

}  // namespace bf
