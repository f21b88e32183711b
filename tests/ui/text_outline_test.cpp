// The outlined texts, drawn into a recording canvas.
#include "ui/text_outline.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/recording_canvas.hpp"

namespace bf {
namespace {

// Keeps the drawing order, so index 16 is the face once sixteen outline copies have gone before
// it.
std::vector<DrawCall> texts(const RecordingCanvas& c) {
  std::vector<DrawCall> out;
  for (const auto& call : c.calls())
    if (call.type == DrawCall::Type::Text) out.push_back(call);
  return out;
}

TEST(TextOutlineTest, SixteenBlackCopiesAtTheRingOffsetsThenTheFace) {
  RecordingCanvas canvas;
  canvas.state().colour = kWhite;
  draw_text_outline(canvas, 100, 200, 2, "Hi");
  const auto calls = texts(canvas);
  ASSERT_EQ(calls.size(), 17u);
  const double d = std::sqrt(2.0) / 2;
  // Eight directions, anticlockwise from the right on a screen whose y grows downwards, each at
  // half the thickness and then at the full one. The factor d keeps diagonal copies as far from
  // the centre as straight ones.
  const double expected[16][2] = {
      {1, 0},  {2, 0},  {d, -d}, {2 * d, -2 * d}, {0, -1}, {0, -2}, {-d, -d}, {-2 * d, -2 * d},
      {-1, 0}, {-2, 0}, {-d, d}, {-2 * d, 2 * d}, {0, 1},  {0, 2},  {d, d},   {2 * d, 2 * d}};
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(calls[i].x - 100, expected[i][0], 1e-9) << i;
    EXPECT_NEAR(calls[i].y - 200, expected[i][1], 1e-9) << i;
    EXPECT_EQ(calls[i].colours[0], kBlack);
    EXPECT_EQ(calls[i].xscale, 1);
  }
  // The face comes last and unshifted, so it lies on top of its outline.
  EXPECT_EQ(calls[16].x, 100);
  EXPECT_EQ(calls[16].colours[0], kWhite);
  // The black of the copies must not leak into what the caller draws next.
  EXPECT_EQ(canvas.state().colour, kWhite);
}

// The inner ring is at half the thickness without rounding to whole pixels: 3 / 2 = 1.5, and on a
// diagonal 1.5 * 0.7071 = 1.0607.
TEST(TextOutlineTest, ThicknessThreeStandsAtOneAndAHalfAndThree) {
  RecordingCanvas canvas;
  draw_text_outline(canvas, 0, 0, 3, "x");
  const auto calls = texts(canvas);
  EXPECT_NEAR(calls[0].x, 1.5, 1e-12);
  EXPECT_NEAR(calls[1].x, 3, 1e-12);
  EXPECT_NEAR(calls[2].x, 1.06066017, 1e-8);
  EXPECT_NEAR(calls[3].y, -2.12132034, 1e-8);
}

TEST(TextOutlineTest, CurrentAlphaReachesOutlineAndFaceOfThePlainVariantOnly) {
  RecordingCanvas plain;
  plain.state().colour = kDarkGrey;
  plain.state().alpha = 0.5;
  draw_text_outline(plain, 0, 0, 2, "x5");
  for (const auto& c : texts(plain)) EXPECT_EQ(c.alpha, 0.5);
  EXPECT_EQ(texts(plain).back().colours[0], kDarkGrey);

  // The gradient face takes its colours from the arguments and is drawn at alpha 1; the outline
  // still follows the current 0.5.
  RecordingCanvas grad;
  grad.state().colour = kDarkGrey;
  grad.state().alpha = 0.5;
  draw_text_outline_grad(grad, 0, 0, 2, kYellow, kOrange, "Score");
  const auto calls = texts(grad);
  EXPECT_EQ(calls[0].alpha, 0.5);
  EXPECT_EQ(calls[16].alpha, 1);
  EXPECT_EQ(calls[16].colours, (std::array<int, 4>{kYellow, kYellow, kOrange, kOrange}));
  EXPECT_EQ(grad.state().colour, kDarkGrey);  // restored although the face ignored it
  EXPECT_EQ(grad.state().alpha, 0.5);
}

// If the ring turned with the text, copy 1 would stand above or below (50, 60) instead of at x =
// 52.
TEST(TextOutlineTest, RotatedVariantTurnsEachCopyButNotTheRing) {
  RecordingCanvas canvas;
  canvas.state().halign = HAlign::Right;
  draw_text_outline_grad2(canvas, 50, 60, 2, 90, kDarkGrey, kGrey, "Level   3");
  const auto calls = texts(canvas);
  ASSERT_EQ(calls.size(), 17u);
  EXPECT_NEAR(calls[1].x, 52, 1e-12);  // offset along the screen's x, not the text's
  EXPECT_NEAR(calls[1].y, 60, 1e-12);
  for (const auto& c : calls) EXPECT_EQ(c.angle, 90);
  EXPECT_EQ(calls[16].halign, HAlign::Right);
}

// Splitting the text into one call per line would give 34 calls; the '#' is handed to the canvas
// as it is.
TEST(TextOutlineTest, LineBreaksTravelInOneCall) {
  RecordingCanvas canvas;
  draw_text_outline(canvas, 0, 0, 2, "Game#Over");
  EXPECT_EQ(texts(canvas).size(), 17u);
  EXPECT_EQ(texts(canvas).back().text, "Game#Over");
}

}  // namespace
}  // namespace bf
