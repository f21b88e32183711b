/*
 * Pins the easing curves, called with time t, start b, change c and duration d, to worked values.
 * The bounce and quadratic curves are also checked beyond the duration, where they run on instead
 * of stopping at b + c; the panel cases rely on that overrun.
 */
#include "ui/easing.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

TEST(EasingTest, EveryCurveStartsAtBAndEndsAtBPlusC) {
  for (auto curve : {easeLinear, easeInQuad, easeOutBounce}) {
    EXPECT_EQ(curve(0, -745, 1173, 90), -745);
    EXPECT_DOUBLE_EQ(curve(90, -745, 1173, 90), 428);
  }
}

TEST(EasingTest, BounceFollowsItsTableAlsoPastTheDuration) {
  struct Case {
    double u, f;
  };
  // The pieces meet at 1 at 4/11, 8/11 and 10/11, and halfway between each dips lowest, to 0.75,
  // 0.9375 and 0.984375. Past u = 1 the last piece keeps rising: 7.5625 * (2 - 21/22)^2 + 0.984375
  // = 9.25.
  const Case cases[] = {{0, 0},
                        {0.25, 0.47265625},
                        {0.5, 0.765625},
                        {0.75, 0.97265625},
                        {0.9, 0.988125},
                        {1, 1},
                        {1.1, 1.144375},
                        {1.25, 1.64453125},
                        {1.5, 3.234375},
                        {2, 9.25},
                        {4.0 / 11, 1},
                        {8.0 / 11, 1},
                        {10.0 / 11, 1},
                        {6.0 / 11, 0.75},
                        {9.0 / 11, 0.9375},
                        {21.0 / 22, 0.984375}};
  for (const Case& c : cases) EXPECT_NEAR(easeOutBounce(c.u * 90, 0, 1, 90), c.f, 1e-12) << c.u;
}

TEST(EasingTest, PanelsFallAwayOnTheBounceCurve) {
  struct Case {
    double b, c, t, y;
  };
  // At t = 180, u is 2, so the first panel stands at -240 + 920 * 9.25 = 8270.
  const Case cases[] = {{-240, 920, 90, 680},        {-240, 920, 100, 836.17},
                        {-240, 920, 180, 8270},      {-745, 1173, 100, 627.12},
                        {-745, 1173, 180, 10105.25}, {-240, 920, 119, 1606.18},
                        {-745, 1173, 119, 1608.88}};
  for (const Case& c : cases) EXPECT_NEAR(easeOutBounce(c.t, c.b, c.c, 90), c.y, 0.01) << c.t;
  // Together with the rows for 119, this places both panels' crossing of 1600 between steps 118
  // and 119.
  EXPECT_LT(easeOutBounce(118, -240, 920, 90), 1600);
  EXPECT_LT(easeOutBounce(118, -745, 1173, 90), 1600);
}

TEST(EasingTest, QuadAndLinearKeepTheirFormulas) {
  EXPECT_DOUBLE_EQ(easeInQuad(15, 0, 1, 30), 0.25);
  EXPECT_NEAR(easeInQuad(29, 0, 1, 30), 0.934444, 1e-6);
  EXPECT_DOUBLE_EQ(easeInQuad(60, 0, 1, 30), 4);
  EXPECT_DOUBLE_EQ(easeLinear(1, 0, 1, 1), 1);
  EXPECT_DOUBLE_EQ(easeLinear(0.5, 10, 20, 1), 20);
}

}  // namespace
}  // namespace bf
