// Bricks: moving bricks turning back at walls, bricks, balls and the bottom
// of the bricks' area; the hit flash, the cracks and hidden bricks' looks.
#include <gtest/gtest.h>

#include <functional>

#include "engine/sprite.hpp"
#include "play/ball.hpp"
#include "tests/play/play_scene.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

// A ball that stays where it is put: free, with no direction.
Ball& parkBall(PlayScene& scene, double x, double y) {
  Ball& ball = *scene.screen().first<Ball>();
  ball.stuck = 0;
  ball.dx = ball.dy = 0;
  ball.x = x;
  ball.y = y;
  return ball;
}

TEST(BrickMotion, MovingBricksTurnBackAtWallsBricksBallsAndTheAreasBottom) {
  struct Case {
    const char* name;
    std::vector<std::string> records;  // the first one moves
    double x, y, dir;                  // where it is set going
    std::function<void(PlayScene&)> setUp;
    double xAfter, yAfter, dirAfter;
  };
  const auto none = [](PlayScene&) {};
  const auto ballAt = [](double x, double y) {
    return [x, y](PlayScene& s) { parkBall(s, x, y); };
  };
  // The brick that moves: a red one with the effect.
  const auto mover = [](double x, double y, const char* effect) {
    return brickRecord(x, y, 0, kRed, effect);
  };
  // clang-format off
  const Case cases[] = {
      // name, records, x, y, dir, setUp, then x, y, dir after the frame
      {"left and right, free", {mover(400, 446, "LR")}, 400, 446, -1, none, 399, 446, -1},
      {"at the left wall", {mover(80, 446, "LR")}, 80, 446, -1, none, 80, 446, 1},
      {"at the right wall", {mover(800, 446, "LR")}, 800, 446, 1, none, 800, 446, -1},
      {"against a brick", {mover(400, 446, "LR"), brickRecord(320, 446, 2, 0)},
       400, 446, -1, none, 400, 446, 1},
      {"against a hidden brick", {mover(400, 446, "LR"), brickRecord(480, 466, 1, kRed, "HIDE")},
       400, 446, 1, none, 400, 446, -1},
      {"against a ball", {mover(400, 446, "LR")}, 400, 446, -1, ballAt(386, 466), 400, 446, 1},
      {"a ball just clear", {mover(400, 446, "LR")}, 400, 446, -1, ballAt(385, 466), 399, 446, -1},
      {"up and down, free", {mover(400, 446, "UD")}, 400, 446, -1, none, 400, 445, -1},
      {"at the top wall", {mover(400, 200, "UD")}, 400, 200, -1, none, 400, 200, 1},
      {"down to the area's bottom", {mover(400, 1205, "UD")}, 400, 1205, 1, none, 400, 1206, 1},
      {"at the area's bottom", {mover(400, 1206, "UD")}, 400, 1206, 1, none, 400, 1206, -1},
      {"left and right below the area", {mover(400, 1210, "LR")},
       400, 1210, -1, none, 400, 1210, 1},
      {"hidden bricks stay put", {mover(400, 446, "HIDE")}, 400, 446, -1, none, 400, 446, -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayScene scene(c.records);
    Brick& mover = *scene.bricks()[0];
    mover.x = c.x;
    mover.y = c.y;
    mover.dir = c.dir;
    c.setUp(scene);
    scene.game().step();
    EXPECT_EQ(mover.x, c.xAfter);
    EXPECT_EQ(mover.y, c.yAfter);
    EXPECT_EQ(mover.dir, c.dirAfter);
  }
}

TEST(BrickMotion, ABrickBetweenTwoWallsGoesBackAndForth) {
  PlayScene scene({brickRecord(80, 446, 0, kRed, "LR")});
  Brick& mover = *scene.bricks()[0];
  mover.x = 81;
  mover.dir = -1;
  const double far = 880 - 80;
  scene.game().run(1 + 1 + (far - 80));  // to the wall, turn, across the field
  EXPECT_EQ(mover.x, far);
  scene.game().run(1);
  EXPECT_EQ(mover.dir, -1);
  EXPECT_EQ(mover.x, far);
}

// The brick body and shadow images drawn in the last frame at a place.
std::vector<DrawCall> drawnAt(HeadlessGame& game, const char* image, double x, double y) {
  std::vector<DrawCall> out;
  for (const DrawCall& call : game.canvas().calls())
    if (call.type == DrawCall::Type::Image && call.sprite != nullptr &&
        call.sprite->name == image && call.x == x && call.y == y)
      out.push_back(call);
  return out;
}

int tintOf(HeadlessGame& game, const Brick& brick) {
  const auto calls = drawnAt(game, "spr_brick1", brick.x, brick.y);
  return calls.size() == 1 ? calls[0].colours[0] : -1;
}

TEST(BrickLook, TheHitFlashMovesTheColourTowardWhiteExceptOnUnbreakableBricks) {
  struct Case {
    double type, brickDecay;
    int armed;  // frames left on timer 0 when drawn
    int tint;
  };
  const int teal = makeColour(0, 128, 128);
  const Case cases[] = {
      {kSingleHit, 1, 1, kWhite},      {kDoubleHit, 4, 2, makeColour(127, 191, 191)},
      {kDoubleHit, 4, 0, teal},        {kPortal, 1, 1, kWhite},
      {kIndestructible, 1, 1, kWhite},  // drawn white because it is white
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " armed " << c.armed);
    PlayScene scene({brickRecord(400, 446, static_cast<int>(c.type), teal),
                     brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 0, kRed),
                     brickRecord(240, 246, 0, kRed)});
    Brick& brick = *scene.bricks()[0];
    brick.hp = 5;
    brick.brickDecay = c.brickDecay;
    brick.setFrameTimer(0, c.armed + 1);  // the frame's timers take one
    scene.game().step();
    EXPECT_EQ(tintOf(scene.game(), brick), c.tint);
  }
  // An indestructible brick keeps its own tint while flashing.
  PlayScene scene({brickRecord(400, 446, 2, 0), brickRecord(80, 246, 0, kRed),
                   brickRecord(160, 246, 0, kRed), brickRecord(240, 246, 0, kRed)});
  Brick& wall = *scene.bricks()[0];
  wall.col = Colour(teal);
  wall.setFrameTimer(0, 2);
  scene.game().step();
  EXPECT_EQ(tintOf(scene.game(), wall), teal);
}

// A ball's hit shows the brick white in that very frame only; a surviving
// double-hit brick then shows its cracks.
TEST(BrickLook, ABallHitFlashesForOneFrameThenTheCracksShow) {
  PlayScene scene({brickRecord(400, 446, 1, kRed), brickRecord(80, 246, 0, kRed),
                   brickRecord(160, 246, 0, kRed)});
  Brick& brick = *scene.bricks()[0];
  Ball& ball = *scene.screen().first<Ball>();
  ball.stuck = 0;
  ball.x = 440;
  ball.y = 486 + 14 + 3;
  ball.dx = 0;
  ball.dy = -1;
  scene.game().step();
  ASSERT_EQ(brick.hp, 1);
  EXPECT_EQ(tintOf(scene.game(), brick), kWhite);
  scene.game().step();
  EXPECT_TRUE(brick.alive());
  EXPECT_EQ(tintOf(scene.game(), brick), kRed);
  EXPECT_EQ(drawnAt(scene.game(), "spr_cracks1", brick.x, brick.y).size(), 1u);
}

TEST(BrickLook, HiddenBricksDrawNothingUntilRevealed) {
  PlayScene scene({brickRecord(400, 446, 1, kRed, "HIDE"), brickRecord(80, 246, 0, kRed),
                   brickRecord(160, 246, 0, kRed), brickRecord(240, 246, 0, kRed)});
  Brick& brick = *scene.bricks()[0];
  scene.game().step();
  EXPECT_TRUE(drawnAt(scene.game(), "spr_brick1", 400, 446).empty());
  EXPECT_TRUE(drawnAt(scene.game(), "spr_brick_frames", 410, 456).empty());
  brick.reveal();
  brick.hp = 1;
  scene.game().step();
  EXPECT_EQ(drawnAt(scene.game(), "spr_brick1", 400, 446).size(), 1u);
  const auto shadow = drawnAt(scene.game(), "spr_brick_frames", 410, 456);
  ASSERT_EQ(shadow.size(), 1u);
  EXPECT_EQ(shadow[0].colours[0], kBlack);
  EXPECT_EQ(shadow[0].alpha, 0.75);
  EXPECT_EQ(drawnAt(scene.game(), "spr_cracks1", 400, 446).size(), 1u);
}

}  // namespace
}  // namespace bf
