#include "engine/random.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

// (The same seed's same sequence is part of the determinism test.)
TEST(RandomTest, RangesHoldTheirBounds) {
  Random r(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 10000; ++i) {
    const int n = r.integer(2, 9);
    ASSERT_GE(n, 2);
    ASSERT_LE(n, 9);
    sawLow |= n == 2;
    sawHigh |= n == 9;
    const double x = r.real(-1, 1);
    ASSERT_GE(x, -1);
    ASSERT_LT(x, 1);
  }
  EXPECT_TRUE(sawLow && sawHigh);
}

}  // namespace
}  // namespace bf
