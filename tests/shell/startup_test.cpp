// Start-up: the first values of the game state, the start-up screen (for as
// long as loading takes; headless, for a written 180 frames), and the files
// that exist once the title has been visited.
#include "ui/startup.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf {
namespace {

TEST(StartupTest, StartupScreenLastsItsFramesThenTheTitleSavesBothFiles) {
  test::GameFixture fixture;
  auto& game = fixture.start();
  EXPECT_EQ(fixture.screen().name(), kRoomInit);
  EXPECT_EQ(game.device().windowWidth, 0);
  game.step();  // the initialiser moves on after its first frame
  ASSERT_EQ(fixture.screen().name(), kRoomStartup);
  EXPECT_EQ(game.device().windowWidth, 480);
  EXPECT_EQ(game.device().windowHeight, 800);
  EXPECT_EQ(fixture.state().destinations.size(), 8u);
  EXPECT_EQ(fixture.state().destinations[7].name, "World 8");
  EXPECT_EQ(fixture.state().destinations[7].stars, 126);
  EXPECT_FALSE(fixture.state().title.lastStars);
  game.run(179);
  EXPECT_EQ(fixture.screen().name(), kRoomStartup);
  game.run(1);
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
  EXPECT_EQ(fixture.dir().read("stars"), emptyStarsText());
  const std::string settings = fixture.dir().read("data002");
  for (const char* key :
       {"level = 1", "starcount = 0", "ratecount = 1", "audiostate = 1", "musicState = 1"})
    EXPECT_NE(settings.find(key), std::string::npos) << key;
  // The analytics layer records its start.
  EXPECT_NE(fixture.dir().read("analytics.jsonl").find("\"event\":\"start\""), std::string::npos);
}

// Where the device asks for no fewest frames, the title opens as soon as the
// images are ready: while some are still being got ready the start-up screen
// stays, its bar showing the share done; or, if some never are, it gives up
// waiting after the longest start-up.
TEST(StartupTest, TheStartUpScreenStaysAsLongAsImagesAreBeingGotReady) {
  enum class Images { None, ReadyLater, NeverReady };
  for (const Images images : {Images::None, Images::ReadyLater, Images::NeverReady}) {
    test::GameFixture fixture;
    auto& game = fixture.start();
    game.device().startupFrames = 0;
    if (images == Images::None) {
      game.run(2);
      EXPECT_EQ(fixture.screen().name(), kRoomIntro);
      continue;
    }
    game.canvas().imagesOnTheirWay = 8;
    game.run(20);
    ASSERT_EQ(fixture.screen().name(), kRoomStartup);
    const auto* startup = fixture.screen().first<StartupController>();
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(startup->progress(), 0);
    game.canvas().imagesOnTheirWay = 2;
    game.step();
    EXPECT_EQ(startup->progress(), 0.75);
    if (images == Images::ReadyLater) {
      game.canvas().imagesOnTheirWay = 0;
      game.step();
      EXPECT_EQ(fixture.screen().name(), kRoomIntro);
      EXPECT_EQ(game.runtime().frames(), 22);
    } else {
      fixture.runUntilScreen(kRoomIntro, StartupController::kMostFrames);
      EXPECT_EQ(game.runtime().frames(), StartupController::kMostFrames + 1);
    }
  }
}

// Pointed at a folder it shares with other programs, start-up removes only
// what saves of its own files left when their writer stopped.
TEST(StartupTest, CleansOnlyLeftoversOfItsOwnSaves) {
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string gone = std::to_string(child);  // a writer no longer running
  test::GameFixture fixture;
  const std::string ours[] = {"stars.tmp-" + gone + "-1", "my-level-3.dat.tmp-" + gone + "-0",
                              "replay-my-2.bfr.tmp-" + gone + "-4"};
  const std::string theirs[] = {"notes.txt", "notes.txt.tmp", "render.tmp-" + gone + "-5",
                                "my-level-x.dat.tmp-" + gone + "-1", "1.dat"};
  for (const std::string& name : ours) fixture.dir().write(name, "half a save");
  for (const std::string& name : theirs) fixture.dir().write(name, "someone else's");
  fixture.startAt(kRoomIntro);
  for (const std::string& name : ours) EXPECT_FALSE(fixture.dir().exists(name)) << name;
  for (const std::string& name : theirs)
    EXPECT_EQ(fixture.dir().read(name), "someone else's") << name;
}

// A phone's screen is what it is, and a desktop window the player sized with
// --window stays that size.
TEST(StartupTest, WindowsTheGameDoesNotResize) {
  struct Case {
    DeviceKind device;
    bool sizeGiven;
  };
  for (const Case c : {Case{DeviceKind::Android, false}, Case{DeviceKind::IOS, false},
                       Case{DeviceKind::Desktop, true}, Case{DeviceKind::Browser, true}}) {
    test::GameFixture fixture;
    fixture.options.device = c.device;
    fixture.options.windowSizeGiven = c.sizeGiven;
    auto& game = fixture.start();
    game.run(3);
    EXPECT_EQ(fixture.screen().name(), kRoomStartup);
    EXPECT_EQ(game.device().windowWidth, 0) << static_cast<int>(c.device);
  }
}

TEST(StartupTest, LaunchLevelGoesStraightToPlayAfterStartup) {
  test::GameFixture fixture;
  fixture.startAt(kRoomMainGame, 12);
  EXPECT_EQ(fixture.state().levelNum, 12);
  EXPECT_EQ(fixture.game().runtime().frames(), 181);
}

}  // namespace
}  // namespace bf
