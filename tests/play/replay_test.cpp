// Replays: a run recorded with the bot plays back to the same end, frame
// for frame, and watching it changes nothing the player keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "editor/button_load.hpp"
#include "levelselect/level_tab.hpp"
#include "play/level_end.hpp"
#include "play/pause_panel.hpp"
#include "play/replay_run.hpp"
#include "play/replay_watch.hpp"
#include "shell/screens.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf {
namespace {

namespace fs = std::filesystem;
using test::GameFixture;

// The files that hold what a player earns: the stars and the kept runs.
// (The title, shown again after a replay, counts its own visits.)
std::map<std::string, std::size_t> earnedFiles(GameFixture& f) {
  std::map<std::string, std::size_t> files;
  for (const auto& e : fs::directory_iterator(f.dataDir())) {
    const std::string name = e.path().filename();
    if (name.rfind("stars", 0) == 0 || name.rfind("replay-", 0) == 0)
      files[name] = std::hash<std::string>{}(f.dir().read(name));
  }
  return files;
}

// The bot plays the level from a launch, pausing once on the way, until
// the attempt ends.
const Replay& playToTheEnd(GameFixture& f, long pauseAt) {
  HeadlessGame& game = f.game();
  game.setAutoplay(true);
  for (long i = 0; i < 40000 && !f.state().lastRun; ++i) {
    if (i == pauseAt) {
      game.key("back");
      game.step();
      game.run(30);
      test::tapOn(game, PausePanel::button(PausePanel::Action::Resume).box);
    }
    game.step();
  }
  game.setAutoplay(false);
  if (!f.state().lastRun) throw std::runtime_error("the attempt never ended");
  return *f.state().lastRun;
}

bool watchToTheEnd(GameFixture& f, const Replay& replay, int speed) {
  Runtime& rt = f.game().runtime();
  if (watchReplay(rt, replay, kRoomIntro)) return false;
  f.game().step();
  rt.setPlaybackSpeed(speed);
  for (long i = 0; i < 40000 && !rt.playbackEnded(); ++i) f.game().step();
  const auto ended = f.state().watching ? f.state().watching->endedAsRecorded : std::nullopt;
  stopWatching(rt);
  f.game().run(2);
  return ended.value_or(false);
}

struct Case {
  int level;
  std::uint64_t seed;
  long pauseAt;
  const char* what;
};

TEST(Replay, ABotsRunPlaysBackToTheSameEndAndChangesNothing) {
  const Case cases[] = {
      {53, 1, 400, "portals, power-ups, bullets and two balls"},
      {53, 5, 1500, "a fireball"},
      {1, 1, 200, "the first level"},
      {20, 2, 900, "a later world"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFixture f;
    f.options.seed = c.seed;
    f.options.keepLog = false;
    f.startAt(kRoomMainGame, c.level);
    const Replay run = playToTheEnd(f, c.pauseAt);
    EXPECT_GT(run.endFrame, c.pauseAt);
    f.runUntilScreen(kRoomIntro, 3000);
    const auto files = earnedFiles(f);
    const Progress progress = f.state().progress;
    for (int speed : {1, 4}) EXPECT_TRUE(watchToTheEnd(f, run, speed)) << "at " << speed << "x";
    EXPECT_EQ(earnedFiles(f), files) << "watching wrote nothing";
    EXPECT_EQ(f.state().progress.stars, progress.stars);
    EXPECT_EQ(f.state().progress.levelReached, progress.levelReached);
    EXPECT_EQ(f.game().runtime().screen().name(), kRoomIntro);
    // Through its file and back it is the same run.
    const std::vector<std::uint8_t> bytes = encodeReplay(run);
    const ReplayRead read =
        decodeReplay(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_TRUE(watchToTheEnd(f, *read.replay, 2));
    EXPECT_EQ(f.dir().exists(keptReplayName(false, c.level)), run.won);
  }
}

}  // namespace
}  // namespace bf

namespace bf {
namespace {

std::string bytesOf(const Replay& replay) {
  const std::vector<std::uint8_t> b = encodeReplay(replay);
  return std::string(b.begin(), b.end());
}

// A short won run of a one-brick level 1, played by the bot.
Replay shortRun(GameFixture& f) {
  f.dir().write("campaign-1.dat", "{\"bricks\":[440,600,0,255,\"\"]}");
  f.options.keepLog = false;
  f.startAt(kRoomMainGame, 1);
  return playToTheEnd(f, -1);
}

TEST(Replay, ADamagedHostileOrForeignReplayIsRefusedAndChangesNothing) {
  GameFixture f;
  const Replay run = shortRun(f);
  ASSERT_TRUE(run.won);
  f.runUntilScreen(kRoomIntro, 3000);
  const std::string good = bytesOf(run);
  std::string flipped = good;
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
  Replay otherRules = run;
  otherRules.rules = kRulesVersion + 1;
  // The same run under the format before this one, its checksum made good.
  std::string olderFormat = good.substr(0, good.size() - 4);
  olderFormat[3] = static_cast<char>(olderFormat[3] - 1);
  const std::uint32_t crc = layoutHashOf(olderFormat);
  for (int k = 0; k < 4; ++k) olderFormat += static_cast<char>(crc >> (8 * k));
  const std::string damaged = "That replay is damaged";
  const std::pair<std::string, std::string> cases[] = {
      {"", "That is not a replay"},
      {"{\"bricks\":[]}", "That is not a replay"},
      {good.substr(0, good.size() - 1), damaged},
      {good.substr(0, 20), damaged},
      {flipped, damaged},
      {good + "x", damaged},
      {"BFR-" + std::string(40, 'A'), "That replay code is damaged"},
      {olderFormat,
       "This replay was recorded by an older version of the game; it cannot be played"},
      {bytesOf(otherRules),
       "This replay was recorded under other rules of play (version 2); it cannot be played"},
  };
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(error);
    EXPECT_EQ(watchReplayText(f.game().runtime(), text, kRoomIntro).value_or(""), error);
    f.game().step();
    EXPECT_FALSE(f.state().watching);
    EXPECT_EQ(f.screen().name(), kRoomIntro);
  }
  // Its level changed since: it would go another way, so it does not play.
  f.dir().write("campaign-1.dat", "{\"bricks\":[440,600,1,255,\"\"]}");
  EXPECT_EQ(watchReplayText(f.game().runtime(), good, kRoomIntro).value_or(""),
            "Campaign level 1 has changed since this replay was recorded; it cannot be played");
}

// "watch" on Level Complete plays the run just played, "share" gives it
// as a file and a code; the code, pasted
// into the editor's load prompt or arriving from the page's address, it
// plays and the editor comes back.
TEST(Replay, LevelCompleteOffersWatchAndTheEditorTakesACode) {
  GameFixture f;
  const Replay run = shortRun(f);
  f.game().run(100);
  const GameWon* panel = f.screen().first<GameWon>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->offersWatch());
  // "share" writes the run as a file and puts its code on the clipboard.
  test::tapOn(f.game(), panel->shareBox());
  EXPECT_EQ(f.game().prompt().clipboard, replayCode(run).value_or("?"));
  ASSERT_TRUE(f.dir().exists("run-level-1.bfr"));
  const std::string shared = f.dir().read("run-level-1.bfr");
  EXPECT_TRUE(decodeReplay(shared).replay);
  EXPECT_EQ(f.game().prompt().offeredName, "run-level-1.bfr") << "offered to keep or send on";
  EXPECT_EQ(f.game().prompt().offeredBytes, shared);
  ASSERT_TRUE(f.screen().exists<GameWon>()) << "the panel stays";
  test::tapOn(f.game(), panel->watchBox());
  f.game().step();
  ASSERT_TRUE(f.state().watching);
  EXPECT_TRUE(f.screen().exists<ReplayBanner>());
  for (int i = 0; i < 20000 && !f.game().runtime().playbackEnded(); ++i) f.game().step();
  EXPECT_EQ(f.state().watching->endedAsRecorded, std::optional<bool>(true));
  EXPECT_EQ(f.game().runtime().playbackFrame(), run.visit.input.frames());
  f.game().key("back");
  f.game().step();
  f.game().step();
  EXPECT_FALSE(f.state().watching);
  EXPECT_EQ(f.screen().name(), kRoomIntro);

  const std::optional<std::string> code = replayCode(run);
  ASSERT_TRUE(code) << "a short run fits in a code";
  f.game().runtime().gotoScreen(kRoomEditor);
  f.game().step();
  f.game().prompt().queueAnswer("Replay code: \"" + *code + "\"");
  test::tapOn(f.game(), f.screen().first<ButtonLoad>()->box());
  f.game().run(3);
  ASSERT_TRUE(f.state().watching);
  for (int i = 0; i < 20000 && !f.game().runtime().playbackEnded(); ++i) f.game().step();
  EXPECT_EQ(f.state().watching->endedAsRecorded, std::optional<bool>(true));
  test::tapOn(f.game(), ReplayBanner::buttons().back().second);
  f.game().step();
  EXPECT_EQ(f.screen().name(), kRoomEditor);

  // The code arriving from outside (the page's address) on the title plays.
  f.game().runtime().gotoScreen(kRoomIntro);
  f.game().step();
  f.game().prompt().arrive(*code);
  f.game().run(4);
  ASSERT_TRUE(f.state().watching);
  for (int i = 0; i < 20000 && !f.game().runtime().playbackEnded(); ++i) f.game().step();
  EXPECT_EQ(f.state().watching->endedAsRecorded, std::optional<bool>(true));
}

}  // namespace
}  // namespace bf

namespace bf {
namespace {

// The title's tab of a level with a kept run wears a badge, and a long
// press on it watches that run; a tap still plays the level.
TEST(Replay, ALongPressOnATabWithAKeptRunWatchesIt) {
  GameFixture f;
  shortRun(f);
  f.runUntilScreen(kRoomIntro, 3000);
  f.game().run(400);  // the reveal
  LevelTab* tab = nullptr;
  for (LevelTab* t : f.screen().all<LevelTab>())
    if (t->level == 1) tab = t;
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->keptRun);
  const Rect box = tab->box();
  const double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  f.game().press(cx, cy);
  f.game().run(LevelTab::kLongPressFrames + 2);
  f.game().release(cx, cy);
  f.game().step();
  ASSERT_TRUE(f.state().watching);
  EXPECT_EQ(f.state().watching->replay.level, 1);
}

}  // namespace
}  // namespace bf
