// The game's look, screen by screen: each scene is drawn through the software
// canvas and compared, at half size and with a tolerance, with a reference
// picture kept in tests/visual/reference. A change that breaks the look
// fails here; a wanted change of look is accepted by running the suite once
// with BRICKFALL_UPDATE_REFERENCES=1 and committing the new pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/image.hpp"
#include "platform/headless/software_raster.hpp"
#include "play/ball.hpp"
#include "play/level_end.hpp"
#include "shell/screens.hpp"
#include "tests/play/play_scene.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/visual/showcase.hpp"

namespace bf {
namespace {

const std::filesystem::path kReferences =
    std::filesystem::path(BRICKFALL_TEST_SOURCE_DIR) / "tests/visual/reference";

Image halfSize(const Image& full) {
  Image half;
  half.width = full.width / 2;
  half.height = full.height / 2;
  half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            sum +=
                full.rgba[(static_cast<std::size_t>(2 * y + dy) * full.width + 2 * x + dx) * 4 + c];
        half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4 + c] =
            static_cast<std::uint8_t>(sum / 4);
      }
  return half;
}

// Fails when more than 0.5 % of the pixels differ by more than 24 levels in
// a channel: small rounding differences pass, a moved or missing element
// does not.
void expectPictureLike(const Image& shot, const std::string& name) {
  const auto path = kReferences / (name + ".png");
  if (std::getenv("BRICKFALL_UPDATE_REFERENCES") != nullptr) {
    std::filesystem::create_directories(kReferences);
    ASSERT_TRUE(savePng(path.string(), shot));
    return;
  }
  const Image reference = loadPng(path.string());
  ASSERT_FALSE(reference.empty()) << "no reference picture " << path;
  ASSERT_EQ(reference.width, shot.width);
  ASSERT_EQ(reference.height, shot.height);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < shot.rgba.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(shot.rgba[i + c]) - int(reference.rgba[i + c])) > 24) {
        ++differing;
        break;
      }
  const double share = double(differing) / (shot.rgba.size() / 4);
  if (share > 0.005) {
    const auto failed =
        std::filesystem::temp_directory_path() / ("brickfall-look-" + name + ".png");
    savePng(failed.string(), shot);
    ADD_FAILURE() << name << ": " << share * 100 << "% of pixels differ; this run's picture is "
                  << failed;
  }
}

void expectLooksLike(HeadlessGame& game, const std::string& name) {
  expectPictureLike(halfSize(rasterize(game.canvas().calls(), game.fonts())), name);
}

// The pictures side by side, `columns` to a row, each as large as the first.
Image contactSheet(const std::vector<Image>& pictures, int columns) {
  Image sheet;
  const int w = pictures.front().width, h = pictures.front().height;
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  sheet.width = w * columns;
  sheet.height = h * rows;
  sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int x0 = static_cast<int>(i) % columns * w, y0 = static_cast<int>(i) / columns * h;
    for (int y = 0; y < h; ++y)
      std::copy_n(&pictures[i].rgba[static_cast<std::size_t>(y) * w * 4], w * 4,
                  &sheet.rgba[(static_cast<std::size_t>(y0 + y) * sheet.width + x0) * 4]);
  }
  return sheet;
}

// Every brick type and effect on one level.
const std::vector<std::string>& kShowcase = test::showcaseBricks();

TEST(LookTest, StartupScreen) {
  test::GameFixture fixture;
  fixture.start().run(90);
  expectLooksLike(fixture.game(), "startup");
}

TEST(LookTest, TitleOpenAndLockedWorld) {
  test::GameFixture fixture;
  fixture.startAt(kRoomIntro);
  fixture.game().run(60);
  expectLooksLike(fixture.game(), "title_open");
  fixture.game().tap(870, 964);  // the forward arrow: World 2, locked
  fixture.game().run(10);
  expectLooksLike(fixture.game(), "title_locked");
}

TEST(LookTest, RatePrompt) {
  test::GameFixture fixture;
  fixture.dir().write("data002", "[gamesave]\nratecount = 20\n");
  fixture.startAt(kRoomIntro);
  fixture.game().run(60);
  expectLooksLike(fixture.game(), "rate_prompt");
}

TEST(LookTest, PlayWithEveryBrickAndTheHud) {
  test::PlayScene scene(kShowcase, 3);
  scene.game().press(400, 1300);
  scene.game().run(2);
  scene.game().release(400, 1300);
  scene.game().run(40);
  expectLooksLike(scene.game(), "play");
  ControllerGame& c = scene.controller();
  test::changeRecord(c, [&](PlayRecord& r) {
    r.gamemultibar = 400;
    r.levelStars = 3;
    r.gamescore = r.gamecurrscore = 123450;
  });
  scene.game().run(2);
  expectLooksLike(scene.game(), "hud_x5");
}

// Every kind of falling capsule, its letter to be read at a glance on a
// phone, beside a falling star.
TEST(LookTest, FallingCapsules) {
  test::PlayScene scene(kShowcase, 3);
  double x = 120;
  scene.screen().spawn<Powerup>(x, 760).type = PowerUpKind::Star;
  for (PowerUpKind type : kChancePowerUps) scene.screen().spawn<Powerup>(x += 90, 760).type = type;
  scene.game().step();
  expectLooksLike(scene.game(), "capsules");
}

TEST(LookTest, LevelCompleteAndGameOverPanels) {
  test::PlayScene won(kShowcase, 3);
  test::changeRecord(won.controller(), [&](PlayRecord& r) { r.levelStars = 2; });
  winLevel(won.screen());
  won.game().run(120);
  expectLooksLike(won.game(), "level_complete");

  test::PlayScene lost(kShowcase, 3);
  loseLevel(*lost.screen().first<Ball>());
  lost.game().run(100);
  expectLooksLike(lost.game(), "game_over");
}

TEST(LookTest, PausePanel) {
  test::PlayScene scene(kShowcase, 3);
  scene.game().key("back");
  scene.game().run(3);
  expectLooksLike(scene.game(), "pause_panel");
}

// The first level of each of the 8 worlds, to see that each world's
// background layers read as one place and one time of day.
TEST(LookTest, EveryWorldsPlayScreen) {
  std::vector<Image> worlds;
  for (int world = 0; world < 8; ++world) {
    test::GameFixture fixture;
    fixture.startAt(kRoomMainGame, world * 8 + 1);
    fixture.game().run(30);
    worlds.push_back(
        halfSize(halfSize(rasterize(fixture.game().canvas().calls(), fixture.game().fonts()))));
  }
  expectPictureLike(contactSheet(worlds, 4), "worlds");
}

// Each world's title page, every world open, to see that its layers read as
// one place behind the level frame too (the title drifts them further than
// play slides them).
TEST(LookTest, EveryWorldsTitlePage) {
  test::GameFixture fixture;
  std::string stars;
  for (int level = 0; level < 64; ++level) stars += level == 0 ? "3" : ",3";
  fixture.dir().write("data002", "[gamesave]\nlevel = 65\n");
  fixture.dir().write("stars", "{\"stars\":[" + stars + "],\"scores\":{}}");
  fixture.startAt(kRoomIntro);
  fixture.game().run(60);
  std::vector<Image> pages;
  for (int world = 7; world >= 0; --world) {
    pages.insert(
        pages.begin(),
        halfSize(halfSize(rasterize(fixture.game().canvas().calls(), fixture.game().fonts()))));
    fixture.game().tap(90, 964);  // the backward arrow
    fixture.game().run(40);
  }
  expectPictureLike(contactSheet(pages, 4), "worlds_title");
}

// A first-time player's start: the hint over the waiting ball. The page's
// browser test holds the page to this picture, playing the same level.
TEST(LookTest, ServeHint) {
  test::PlayScene scene(kShowcase, 3);
  scene.game().run(2);
  expectLooksLike(scene.game(), "serve_hint");
  std::ifstream page(std::filesystem::path(BRICKFALL_TEST_SOURCE_DIR) /
                     "web/test/fixtures/showcase-level.dat");
  const std::string pageLevel{std::istreambuf_iterator<char>(page), {}};
  EXPECT_EQ(pageLevel, test::levelText(kShowcase)) << "the page's showcase level is another";
}

TEST(LookTest, BrickMarks) {
  test::PlayScene scene(kShowcase, 3);
  scene.state().settings.brickMarks = 1;
  scene.state().settings.serves = 3;
  scene.game().run(2);
  expectLooksLike(scene.game(), "brick_marks");
}

TEST(LookTest, Editor) {
  test::GameFixture fixture;
  fixture.startAt(kRoomIntro);
  fixture.game().runtime().gotoScreen(kRoomEditor);
  fixture.game().run(2);
  for (double x : {100.0, 180.0, 260.0, 340.0}) fixture.game().tap(x, 300);
  fixture.game().tap(130, 1366);  // the double-hit tool
  for (double x : {500.0, 580.0}) fixture.game().tap(x, 500);
  fixture.game().run(5);
  expectLooksLike(fixture.game(), "editor");
}

// On a phone: a brick being placed stands framed above the finger, and the
// chosen cell's name shows over it.
TEST(LookTest, EditorUnderAFinger) {
  test::GameFixture fixture;
  fixture.options.device = DeviceKind::Android;
  fixture.startAt(kRoomIntro);
  fixture.game().runtime().gotoScreen(kRoomEditor);
  fixture.game().run(2);
  fixture.game().tap(205, 1300);  // the double-hit cell
  for (double x : {300.0, 420.0}) fixture.game().tap(x, 700);
  fixture.game().press(600, 900);
  fixture.game().run(2);
  expectLooksLike(fixture.game(), "editor_finger");
}

// My levels as cards: a picture of the bricks, stars, best score, and the
// large "play", "edit" and "share" buttons.
TEST(LookTest, MyLevels) {
  test::GameFixture fixture;
  fixture.options.device = DeviceKind::Android;
  fixture.dir().write("my-level-2.dat",
                      "{\"bricks\":[80,246,0,255,\"\",160,246,1,65280,\"\",240,246,2,0,\"\","
                      "440,646,3,16777215,\"\",800,1206,0,16711680,\"HIDE\"]}");
  fixture.dir().write("my-level-5.dat", "{\"bricks\":[440,846,0,16776960,\"\"]}");
  fixture.dir().write("my-levels.json", "{\"2\":{\"stars\":2,\"score\":12340}}");
  fixture.startAt(kRoomIntro);
  fixture.game().runtime().gotoScreen(kRoomMyLevels);
  fixture.game().run(2);
  expectLooksLike(fixture.game(), "my_levels");
}

}  // namespace
}  // namespace bf
