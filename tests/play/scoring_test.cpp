// The play record's per-frame score rules: the star pulse, the count-up of
// the shown points, the multiplier bands, the drain and the clamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "play/play_record.hpp"
#include "ui/number_text.hpp"

namespace bf {
namespace {

TEST(Multiplier, BandsComeFromTheChargeBeforeTheDrain) {
  struct Case {
    double charge;
    double multiplier;
    double chargeAfter;
  };
  // The bands start at 50, 125, 225 and 350, and the drain grows with the band: 0.1, 0.15, 0.2,
  // 0.25, 0.3. A charge of 50 still counts as x2 and loses 0.15, ending at 49.85. The drain stops
  // at 0, and 440 is cut to 400.
  const Case cases[] = {
      {0, 1, 0},       {49.99, 1, 49.89},   {50, 2, 49.85},   {124.99, 2, 124.84},
      {125, 3, 124.8}, {224.99, 3, 224.79}, {225, 4, 224.75}, {349.99, 4, 349.74},
      {350, 5, 349.7}, {350.2, 5, 349.9},   {390, 5, 389.7},  {440, 5, 400},
      {0.05, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charge);
    PlayRecord record;
    record.gamemultibar = c.charge;
    record.stepScore();
    EXPECT_EQ(record.gamemultiplier, c.multiplier);
    EXPECT_NEAR(record.gamemultibar, c.chargeAfter, 1e-9);
  }
}

TEST(Multiplier, ACharge350Point2GivesX5ForOneFrameThenX4) {
  PlayRecord record;
  record.gamemultibar = 350.2;
  record.stepScore();
  EXPECT_EQ(record.gamemultiplier, 5);
  record.stepScore();
  EXPECT_EQ(record.gamemultiplier, 4);
}

TEST(Multiplier, AFullBarEmptiesThroughEveryBand) {
  PlayRecord record;
  record.gamemultibar = 400;
  // Indexed by multiplier, so entry 0 stays unused. The limit of 5000 frames ends the loop should
  // the bar never empty.
  std::vector<int> framesAt(6, 0);
  int frames = 0;
  while (record.gamemultibar > 0 && frames < 5000) {
    record.stepScore();
    ++framesAt[static_cast<std::size_t>(record.gamemultiplier)];
    ++frames;
  }
  // 167 frames of reserve above 350, then 500 frames per band (within a
  // frame for rounding).
  EXPECT_NEAR(framesAt[5], 167, 1);
  // Width over drain is the same in each band: 50 / 0.1, 75 / 0.15, 100 / 0.2 and 125 / 0.25 are
  // 500.
  for (int m = 1; m <= 4; ++m) EXPECT_NEAR(framesAt[static_cast<std::size_t>(m)], 500, 1) << m;
  EXPECT_NEAR(frames, 2167, 2);
}

TEST(CountUp, ShownPointsClimbByFiveAndLandOnTheScore) {
  PlayRecord record;
  record.gamescore = 50;
  // The score is reached at frame 10; two more frames show that the count stays there.
  for (int frame = 1; frame <= 12; ++frame) {
    record.stepScore();
    EXPECT_EQ(record.gamecurrscore, std::min(50, 5 * frame)) << frame;
  }
}

// The newest star's pulse: from twice its size it shrinks back ever faster,
// in about half a second, and then rests at its size.
TEST(StarPulse, ShrinksEverFasterFromOneAndRestsAtZero) {
  PlayRecord record;
  record.starscale = 1;
  double last = 1, shrink = 0;
  int frames = 0;
  for (; record.starscale > 0 && frames < 60; ++frames) {
    record.pulseStar();
    if (record.starscale > 0) {
      EXPECT_GT(last - record.starscale, shrink) << frames;
    }
    shrink = last - record.starscale;
    last = record.starscale;
  }
  EXPECT_GE(frames, 20) << "over too soon to be seen";
  EXPECT_LE(frames, 30) << "still pulsing after half a second";
  for (int frame = 0; frame < 3; ++frame) {
    record.pulseStar();
    EXPECT_EQ(record.starscale, 0);
  }
}

TEST(ScoreText, PadsToEightDigitsAndShowsLongerScoresWhole) {
  EXPECT_EQ(scoreText(0), "00000000");
  EXPECT_EQ(scoreText(1250), "00001250");
  EXPECT_EQ(scoreText(123456789), "123456789");
  EXPECT_EQ(numberText(12), "12");
  EXPECT_EQ(numberText(2.5), "2.50");
}

}  // namespace
}  // namespace bf
