// What a first-time player is shown, and the comfort settings at work:
// vibration, reduced motion and brick marks.
#include "shell/comfort.hpp"

#include <gtest/gtest.h>

#include "play/ball.hpp"
#include "play/level_end.hpp"
#include "play/serve_hint.hpp"
#include "shell/screens.hpp"
#include "tests/play/play_scene.hpp"
#include "ui/note.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::GameFixture;
using test::PlayScene;

const std::vector<std::string> kBricks = {
    brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 1, kRed), brickRecord(400, 446, 2, 0),
    brickRecord(480, 446, 3, 0), brickRecord(640, 646, 3, 0)};

std::string levelFile() {
  std::string text = "{\"bricks\":[";
  for (std::size_t i = 0; i < kBricks.size(); ++i) text += (i ? "," : "") + kBricks[i];
  return text + "]}";
}

// Level 1 on the given device with the given settings lines, after its
// first frame.
HeadlessGame& play(GameFixture& fixture, DeviceKind device, const std::string& settings = "") {
  fixture.options.device = device;
  fixture.dir().write("campaign-1.dat", levelFile());
  if (!settings.empty()) fixture.dir().write("data002", "[gamesave]\n" + settings);
  fixture.startAt(kRoomMainGame, 1);
  fixture.game().step();
  return fixture.game();
}

bool drew(HeadlessGame& game, const std::string& text) {
  return !game.canvas().textCalls(text).empty();
}

TEST(ServeHint, ShowsWhileTheBallWaitsInTheWordsOfThePointer) {
  struct Case {
    DeviceKind device;
    const char* text;
  };
  const Case cases[] = {{DeviceKind::Android, "Slide to move, lift to serve"},
                        {DeviceKind::IOS, "Slide to move, lift to serve"},
                        {DeviceKind::Desktop, "Move the mouse to slide,#click to serve"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GameFixture fixture;
    HeadlessGame& game = play(fixture, c.device);
    EXPECT_TRUE(drew(game, c.text));
    game.tap(480, 1300);  // serve
    game.step();
    EXPECT_FALSE(drew(game, c.text));
    EXPECT_EQ(fixture.state().settings.serves, 1);
  }
}

// A level won before the first serve (nothing the ball could break) puts
// no hint over its Level Complete panel and the words below it.
TEST(ServeHint, StaysAwayFromTheLevelCompletePanel) {
  GameFixture fixture;
  HeadlessGame& game = play(fixture, DeviceKind::Android);
  winLevel(fixture.screen());
  game.run(2);
  EXPECT_FALSE(drew(game, "Slide to move, lift to serve"));
}

// After a few serves the player knows; the count is kept with the settings.
TEST(ServeHint, GoesAfterAFewServesForGood) {
  GameFixture fixture;
  HeadlessGame& game = play(fixture, DeviceKind::Android, "serves = 2\n");
  const char* hint = "Slide to move, lift to serve";
  EXPECT_TRUE(drew(game, hint));
  game.tap(480, 1300);
  EXPECT_EQ(fixture.state().settings.serves, kHintServes);
  test::leaveLevel(game);
  game.run(2);
  EXPECT_NE(fixture.dir().read("data002").find("serves = 3"), std::string::npos);

  GameFixture later(fixture.dataDir());
  HeadlessGame& again = play(later, DeviceKind::Android, "serves = 3\n");
  EXPECT_FALSE(drew(again, hint));
}

// A power-up just above the bat: the next frame catches it.
void dropOnBat(GameFixture& fixture, PowerUpKind type) {
  const Bat& bat = *fixture.screen().first<Bat>();
  Powerup& p = fixture.screen().spawn<Powerup>(bat.x, Bat::kY - 30);
  p.type = type;
}

// A lost ball and a caught power-up buzz, unless vibration is off.
TEST(Vibration, BuzzesOnALostBallAndACatchUnlessSwitchedOff) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    GameFixture fixture;
    play(fixture, DeviceKind::Android, on ? "vibration = 1\n" : "vibration = 0\n");
    dropOnBat(fixture, PowerUpKind::Lasers);
    fixture.game().step();
    loseLevel(*fixture.screen().first<Ball>());
    const std::vector<int> expected =
        on ? std::vector<int>{kCatchBuzzMs, kLossBuzzMs} : std::vector<int>{};
    EXPECT_EQ(fixture.game().device().vibrations, expected);
  }
}

// Reduced motion follows the device until the player chooses: then it
// stills the backdrop behind the bat, the labels' sway and the ball's flares.
TEST(ReducedMotion, FollowsTheDeviceUnlessChosenAndCalmsThePlay) {
  struct Case {
    const char* setting;
    bool devicePrefers;
    bool calm;
  };
  const Case cases[] = {{"", false, false},
                        {"", true, true},
                        {"reducedmotion = 0\n", true, false},
                        {"reducedmotion = 1\n", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + (c.devicePrefers ? " device prefers" : ""));
    GameFixture fixture;
    fixture.options.device = DeviceKind::Android;
    fixture.dir().write("campaign-1.dat", levelFile());
    if (*c.setting != 0) fixture.dir().write("data002", std::string("[gamesave]\n") + c.setting);
    fixture.start(1);
    fixture.game().device().reducedMotion = c.devicePrefers;
    fixture.runUntilScreen(kRoomMainGame);
    HeadlessGame& game = fixture.game();
    game.move(200, 1300);
    game.run(30);
    EXPECT_EQ(fixture.screen().backgrounds()[3].xoffset == 0, c.calm) << "backdrop";
    Note& note = fixture.screen().spawn<Note>(480, 800);
    game.run(20);
    EXPECT_EQ(note.x == 480, c.calm) << "sway";
    Ball& ball = *fixture.screen().first<Ball>();
    ball.setFrameTimer(0, 10);  // as in a portal flight
    const int before = fixture.screen().effectSystem(EffectLayer::Above).liveCount();
    game.step();
    const int after = fixture.screen().effectSystem(EffectLayer::Above).liveCount();
    EXPECT_EQ(after > before, !c.calm) << "flare";
  }
}

// With brick marks on, every type carries a mark of its own drawn over it
// (pips, a cross, a diamond); off, bricks are told apart by colour alone.
TEST(BrickMarks, EachTypeHasAMarkOfItsOwn) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    GameFixture fixture;
    HeadlessGame& game = play(fixture, DeviceKind::Android, on ? "brickmarks = 1\n" : "");
    std::vector<std::string> marks;
    for (const Brick* brick : fixture.screen().all<Brick>()) {
      int rects = 0, lines = 0;
      for (const DrawCall& call : game.canvas().calls()) {
        const bool inside = call.x >= brick->x && call.x <= brick->x + 80 && call.y >= brick->y &&
                            call.y <= brick->y + 40;
        if (!inside) continue;
        rects += call.type == DrawCall::Type::Rect;
        lines += call.type == DrawCall::Type::Line;
      }
      marks.push_back(std::to_string(rects) + "r" + std::to_string(lines) + "l");
    }
    ASSERT_EQ(marks.size(), 5u);
    if (!on) {
      for (const std::string& m : marks) EXPECT_EQ(m, "0r0l");
      continue;
    }
    // single, double, unbreakable, portal, portal
    EXPECT_NE(marks[0], marks[1]);
    EXPECT_NE(marks[1], marks[2]);
    EXPECT_NE(marks[2], marks[3]);
    EXPECT_NE(marks[0], marks[3]);
    EXPECT_EQ(marks[3], marks[4]);
    for (const std::string& m : marks) EXPECT_NE(m, "0r0l");
  }
}

}  // namespace
}  // namespace bf
