// The keyboard and a game controller in play and on its panels: the bat
// steered and the ball served by keys, the panels' buttons reached by the
// focus and chosen with Enter or a controller's A.
#include <gtest/gtest.h>

#include "play/ball.hpp"
#include "play/level_end.hpp"
#include "play/pause_panel.hpp"
#include "shell/screens.hpp"
#include "tests/play/play_scene.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

PlayScene threeBricks() {
  return PlayScene({brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 0, kRed),
                    brickRecord(240, 246, 1, kRed)});
}

std::optional<Rect> focus(PlayScene& scene) {
  return scene.game().runtime().keyFocus().shown();
}

bool sameBox(const std::optional<Rect>& a, const Rect& b) {
  return a && a->left == b.left && a->top == b.top && a->right == b.right && a->bottom == b.bottom;
}

// Held, the arrows (or A and D, or the stick) move the bat its way and the
// ball on it; let go, the bat stays where the keys left it, until the
// pointer moves. Space (or A) serves.
TEST(Keys, SteerTheBatAndServe) {
  struct Case {
    const char* name;
    void (*hold)(HeadlessGame&, bool right, bool down);
    const char* serve;
  };
  const Case cases[] = {
      {"arrows", [](HeadlessGame& g, bool r, bool d) { g.holdKey(r ? "right" : "left", d); },
       "space"},
      {"letters", [](HeadlessGame& g, bool r, bool d) { g.holdKey(r ? "d" : "a", d); }, "space"},
      {"D-pad", [](HeadlessGame& g, bool r, bool d) { g.holdKey(r ? "pad-right" : "pad-left", d); },
       "pad-a"},
      {"stick", [](HeadlessGame& g, bool r, bool d) { g.stick(d ? (r ? 1 : -1) : 0.2, 0); },
       "pad-a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayScene scene = threeBricks();
    HeadlessGame& game = scene.game();
    game.move(480, 1400);
    game.run(60);
    const double start = scene.bat().x;
    c.hold(game, true, true);
    game.run(10);
    EXPECT_NEAR(scene.bat().x, start + 160, 1e-9);
    c.hold(game, true, false);
    game.run(30);
    EXPECT_NEAR(scene.bat().x, start + 160, 1e-9) << "the stale pointer does not pull it back";
    c.hold(game, false, true);
    game.run(5);
    c.hold(game, false, false);
    game.step();
    EXPECT_NEAR(scene.bat().x, start + 80, 1e-9);
    const Ball& ball = *scene.screen().first<Ball>();
    EXPECT_EQ(ball.x, scene.bat().x + ball.stuckOffset);
    game.key(c.serve);
    game.step();
    EXPECT_EQ(ball.stuck, 0);
    game.move(300, 1400);
    game.run(30);
    EXPECT_EQ(scene.bat().x, 300) << "the pointer takes over again";
  }
}

// Escape (or a controller's Start or B) pauses; the focus keys then reach
// the panel's buttons, shown by a ring, and Enter (or A) chooses one.
TEST(Keys, PausePanelFromTheKeys) {
  for (const char* pause : {"escape", "pad-start", "pad-b"}) {
    SCOPED_TRACE(pause);
    PlayScene scene = threeBricks();
    HeadlessGame& game = scene.game();
    game.key(pause);
    game.step();
    ASSERT_TRUE(scene.screen().exists<PausePanel>());
    EXPECT_FALSE(focus(scene)) << "no ring before a focus key";
    game.key("down");
    game.step();
    ASSERT_TRUE(focus(scene));
    const Rect resume = PausePanel::button(PausePanel::Action::Resume).box;
    EXPECT_TRUE(sameBox(focus(scene), resume)) << "the first key shows the first button";
    game.key("down");
    game.step();
    EXPECT_FALSE(sameBox(focus(scene), resume));
    game.key("up");
    game.step();
    ASSERT_TRUE(sameBox(focus(scene), resume));
    game.key(std::string(pause) == "escape" ? "enter" : "pad-a");
    game.run(3);
    EXPECT_FALSE(scene.screen().exists<PausePanel>());
    EXPECT_FALSE(focus(scene)) << "play has no buttons to focus";
  }
}

// Game Over's two buttons; the ring goes when the pointer is pressed.
TEST(Keys, GameOverFromTheKeys) {
  PlayScene scene = threeBricks();
  HeadlessGame& game = scene.game();
  loseLevel(*scene.screen().first<Ball>());
  game.run(100);
  const GameOver& panel = *scene.screen().first<GameOver>();
  game.key("right");
  game.step();
  EXPECT_TRUE(sameBox(focus(scene), panel.buttonBox(GameOver::Choice::TryAgain)));
  game.press(480, 1500);
  game.step();
  EXPECT_FALSE(focus(scene));
  game.release(480, 1500);
  game.step();
  game.key("right");  // shows the ring again, where it was
  game.step();
  EXPECT_TRUE(sameBox(focus(scene), panel.buttonBox(GameOver::Choice::TryAgain)));
  game.key("right");
  game.step();
  EXPECT_TRUE(sameBox(focus(scene), panel.buttonBox(GameOver::Choice::Levels)));
  game.key("enter");
  game.run(3);
  EXPECT_EQ(scene.screen().name(), kRoomIntro);
}

// Level Complete, once landed: "next" first, then going on to the title.
TEST(Keys, LevelCompleteFromTheKeys) {
  for (const bool next : {true, false}) {
    SCOPED_TRACE(next ? "next" : "go on");
    PlayScene scene = threeBricks();
    HeadlessGame& game = scene.game();
    winLevel(scene.screen());
    game.run(95);
    game.key("enter");  // shows the ring
    game.step();
    const GameWon& panel = *scene.screen().first<GameWon>();
    ASSERT_TRUE(sameBox(focus(scene), panel.nextBox()));
    if (!next) {
      game.key("up");  // the line above it
      game.step();
    }
    game.key("enter");
    game.run(3);
    EXPECT_EQ(scene.screen().name(), next ? kRoomMainGame : kRoomIntro);
    if (next) {
      EXPECT_EQ(scene.state().levelNum, 2);
    }
  }
}

}  // namespace
}  // namespace bf
