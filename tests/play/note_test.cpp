// Floating labels on the play screen: rise, sway and tilt, their font by
// their text, and their end above the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/play/play_scene.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

std::vector<std::string> threeBricks() {
  return {brickRecord(80, 246, 0, kRed), brickRecord(240, 246, 0, kRed),
          brickRecord(400, 246, 0, kRed)};
}

Note& makeNote(PlayScene& scene, const std::string& text, double x, double y, double spd) {
  Note& note = scene.screen().spawn<Note>(x, y);
  note.depth = -10000;
  note.value = text;
  note.spd = spd;
  note.col1 = kRed;
  note.col2 = kWhite;
  return note;
}

TEST(Note, RisesSwaysAndTiltsWithItsSway) {
  PlayScene scene(threeBricks());
  Note& note = makeNote(scene, "Lasers", 500, 800, 1.5);
  double wantX = 500;
  for (int frame = 1; frame <= 40; ++frame) {
    SCOPED_TRACE(frame);
    scene.game().step();
    wantX -= std::sin(1.5 * frame / 10);
    EXPECT_DOUBLE_EQ(note.y, 800 - 9 * frame);
    EXPECT_DOUBLE_EQ(note.rock, 1.5 * frame);
    EXPECT_NEAR(note.x, wantX, 1e-9);
    const auto calls = scene.game().canvas().textCalls("Lasers");
    ASSERT_EQ(calls.size(), 18u);  // shadow, 16 outline copies, face
    const double tilt = std::sin(note.rock / 10) * 10;
    const DrawCall& shadow = calls.front();
    EXPECT_EQ(shadow.x, note.x + 10);
    EXPECT_EQ(shadow.y, note.y + 10);
    EXPECT_EQ(shadow.colours, (std::array<int, 4>{kBlack, kBlack, kBlack, kBlack}));
    EXPECT_EQ(shadow.alpha, 0.75);
    EXPECT_DOUBLE_EQ(shadow.angle, tilt);
    const DrawCall& face = calls.back();
    EXPECT_EQ(face.x, note.x);
    EXPECT_EQ(face.y, note.y);
    EXPECT_DOUBLE_EQ(face.angle, tilt);
    EXPECT_EQ(face.colours, (std::array<int, 4>{kRed, kRed, kWhite, kWhite}));
    EXPECT_EQ(face.font, FontId::font36);
    // The alignment the heads-up display leaves.
    EXPECT_EQ(face.halign, HAlign::Left);
    EXPECT_EQ(face.valign, VAlign::Middle);
  }
  // Drifted left of where it began, never right.
  EXPECT_LT(note.x, 500);
}

TEST(Note, PointsUseTheSmallFontAndNamesTheLargeOne) {
  PlayScene scene(threeBricks());
  makeNote(scene, "+150", 300, 800, 1);
  makeNote(scene, "Sticky Bat", 300, 900, 1);
  scene.game().step();
  EXPECT_EQ(scene.game().canvas().textCalls("+150").back().font, FontId::font24);
  EXPECT_EQ(scene.game().canvas().textCalls("Sticky Bat").back().font, FontId::font36);
}

TEST(Note, GoesInTheUpdateThatTakesItAboveMinus100AndIsNotDrawnThen) {
  PlayScene scene(threeBricks());
  const auto id = makeNote(scene, "+777", 300, 800, 1).serial();
  // 800 - 6n < -100 first holds for n = 151.
  int drawnFrames = 0;
  for (int frame = 1; frame <= 151; ++frame) {
    scene.game().step();
    if (!scene.game().canvas().textCalls("+777").empty()) ++drawnFrames;
    ASSERT_EQ(scene.screen().holds(id), frame < 151) << frame;
  }
  EXPECT_EQ(drawnFrames, 150);
}

}  // namespace
}  // namespace bf
