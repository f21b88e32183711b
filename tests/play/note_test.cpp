// Floating labels on the play screen: rise, sway and tilt, their font by
// their text, and their end above the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/play/play_scene.hpp"
#include "tests/support/screen_lookups.hpp"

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
  note.col1 = Colour(kRed);
  note.col2 = Colour(kWhite);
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
    ASSERT_GE(calls.size(), 3u);  // the shadow, the outline, the face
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
    ASSERT_EQ(test::holds(scene.screen(), id), frame < 151) << frame;
  }
  EXPECT_EQ(drawnFrames, 150);
}

// The face of the label drawn in `colour`, if it was drawn this frame.
std::optional<DrawCall> faceOf(PlayScene& scene, const std::string& text, int colour) {
  std::optional<DrawCall> face;
  for (const DrawCall& call : scene.game().canvas().textCalls(text))
    if (call.colours[0] == colour) face = call;
  return face;
}

// A label kept in the play field rises and sways exactly as a free one
// would, drawn shifted by the same amount all its life so that its whole
// text and shadow stay between the rails, and it is no longer drawn once
// any of it would reach into the HUD band above the field.
TEST(Note, KeptInThePlayFieldWithItsOwnRiseAndSway) {
  const Rect field{80, 200, 880, 1600};
  struct Case {
    const char* name;
    std::string text;
    double x, y, spd;
  };
  const Case cases[] = {
      {"points from a brick at the left rail", "+10", 80, 700, 1},
      {"a name caught near the right rail", "Multiball", 840, 900, 1.5},
      {"points in the middle", "+250", 400, 600, 1.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayScene scene(threeBricks());
    Note& kept = makeNote(scene, c.text, c.x, c.y, c.spd);
    kept.area = field;
    Note& free = makeNote(scene, c.text, c.x, c.y, c.spd);
    free.col1 = Colour(kBlue);
    const Font& font =
        scene.game().fonts().get(kept.value.front() == '+' ? FontId::font24 : FontId::font36);
    const double width = font.lineWidth(c.text);
    std::optional<double> shift;
    bool hidden = false;
    const auto id = kept.serial();
    for (;;) {
      scene.game().step();
      if (!test::holds(scene.screen(), id)) break;
      ASSERT_EQ(kept.x, free.x);
      ASSERT_EQ(kept.y, free.y);
      const std::optional<DrawCall> face = faceOf(scene, c.text, kRed);
      if (!face) {
        hidden = true;
        continue;
      }
      ASSERT_FALSE(hidden) << "drawn again after it was hidden";
      if (!shift) shift = face->x - kept.x;
      ASSERT_NEAR(face->x - kept.x, *shift, 1e-9);
      ASSERT_GE(face->x - 2, field.left);
      ASSERT_LE(face->x + width + 10 + 2, field.right);
      const double lift = width * std::abs(std::sin(face->angle * 3.14159265358979 / 180));
      ASSERT_GE(face->y - font.lineHeight() / 2 - lift - 2, field.top);
    }
    EXPECT_TRUE(hidden);
    ASSERT_TRUE(shift.has_value());
    EXPECT_EQ(std::abs(*shift) < 1e-9, c.x == 400);
  }
}

// Every label the game makes is kept in the play field.
TEST(Note, TheGamesLabelsAreKeptInThePlayField) {
  PlayScene scene(threeBricks());
  PlayScene::deal(*scene.bricks()[0]);
  scene.dropOnBat(PowerUpKind::Multiball);
  scene.game().step();
  ASSERT_EQ(scene.notes().size(), 3u);
  for (const Note* note : scene.notes()) {
    ASSERT_TRUE(note->area.has_value()) << note->value;
    EXPECT_EQ(note->area->left, 80);
    EXPECT_EQ(note->area->right, 880);
    EXPECT_EQ(note->area->top, 200);
  }
}

}  // namespace
}  // namespace bf
