// The easing curves by what they do to what moves on them: where they start
// and end, which way they go and how the bounce lands.
#include "ui/easing.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace bf {
namespace {

using Curve = double (*)(double, double, double, double);

// The curve from 0 to 1 at `steps` even steps of t from `from` to `to`
// (in units of its duration).
std::vector<double> sampled(Curve curve, double from, double to, int steps = 1100) {
  std::vector<double> out;
  for (int i = 0; i <= steps; ++i) out.push_back(curve(from + (to - from) * i / steps, 0, 1, 1));
  return out;
}

TEST(EasingTest, EveryCurveStartsAtBAndEndsAtBPlusC) {
  for (Curve curve : {easeLinear, easeInQuad, easeOutBounce}) {
    EXPECT_EQ(curve(0, -745, 1173, 90), -745);
    EXPECT_DOUBLE_EQ(curve(90, -745, 1173, 90), 428);
    EXPECT_DOUBLE_EQ(curve(45, 100, -50, 90) - 100, -50 * curve(45, 0, 1, 90))
        << "a fall of c is the rise of 1 scaled";
  }
}

// Linear goes at one speed; the quadratic starts at rest and gains speed,
// always behind the linear one: a ball's flight between portals gathering
// pace.
TEST(EasingTest, LinearKeepsItsPaceAndQuadraticGathersPace) {
  const std::vector<double> linear = sampled(easeLinear, 0, 1), quad = sampled(easeInQuad, 0, 1);
  for (std::size_t i = 1; i < linear.size(); ++i) {
    EXPECT_NEAR(linear[i] - linear[i - 1], linear[1] - linear[0], 1e-12) << i;
    EXPECT_GT(quad[i] - quad[i - 1], i > 1 ? quad[i - 1] - quad[i - 2] : 0) << i;
    EXPECT_LE(quad[i], linear[i] + 1e-12) << i;
  }
  EXPECT_LT(quad[1] - quad[0], (linear[1] - linear[0]) / 100) << "it does not start at rest";
}

// A panel dropping onto its place: it falls all the way first, then
// bounces three times, each rebound a quarter as high as the one before,
// and never goes past its place.
TEST(EasingTest, BounceLandsAndReboundsEachAQuarterAsHigh) {
  const std::vector<double> f = sampled(easeOutBounce, 0, 1);
  std::vector<double> rebounds;  // how far below the place each rebound turns
  std::size_t firstLanding = 0;
  for (std::size_t i = 1; i < f.size(); ++i) {
    EXPECT_GE(f[i], 0) << i;
    EXPECT_LE(f[i], 1 + 1e-12) << i << ": past its place";
    if (firstLanding == 0 && f[i] >= 1 - 1e-9) firstLanding = i;
    if (firstLanding == 0) {
      EXPECT_GT(f[i], f[i - 1]) << i << ": the first fall turned back";
    }
    if (i + 1 < f.size() && f[i] < f[i - 1] && f[i] <= f[i + 1]) rebounds.push_back(1 - f[i]);
  }
  EXPECT_NEAR(static_cast<double>(firstLanding) / (f.size() - 1), 4.0 / 11, 0.002);
  ASSERT_EQ(rebounds.size(), 3u);
  EXPECT_NEAR(rebounds[0], 0.25, 0.002);
  for (std::size_t i = 1; i < rebounds.size(); ++i)
    EXPECT_NEAR(rebounds[i] / rebounds[i - 1], 0.25, 0.02) << i;
}

// Past its duration the bounce goes on down its last arc ever faster: the
// Level Complete panel, landed at frame 90 at 428, leaves the screen's foot
// (1600) within half a second, and falls rather than jumps.
TEST(EasingTest, PastItsDurationTheBounceFallsAwayEverFaster) {
  double last = easeOutBounce(90, -745, 1173, 90), step = 0;
  int offScreenAt = 0;
  for (int t = 91; t <= 150 && offScreenAt == 0; ++t) {
    const double y = easeOutBounce(t, -745, 1173, 90);
    EXPECT_GT(y - last, step) << t;
    step = y - last;
    last = y;
    if (y >= 1600) offScreenAt = t;
  }
  EXPECT_GT(offScreenAt, 100);
  EXPECT_LE(offScreenAt, 120);
}

}  // namespace
}  // namespace bf
