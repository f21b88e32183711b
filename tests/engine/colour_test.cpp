#include "engine/colour.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace bf {
namespace {

// A colour read from a hand-edited or damaged file is one the channels make
// sense of: whole, within black..white.
TEST(Colour, ANumberFromAFileBecomesAColourWithinRange) {
  const struct {
    double number;
    int rgb;
  } cases[] = {
      {255, kRed},     {65280.9, kLime},
      {-3, kBlack},    {std::numeric_limits<double>::quiet_NaN(), kBlack},
      {1e300, kWhite}, {kWhite + 1.0, kWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(Colour::fromNumber(c.number).rgb(), c.rgb);
  }
  const Colour orange(kOrange);
  EXPECT_EQ(makeColour(orange.red(), orange.green(), orange.blue()), kOrange);
  EXPECT_EQ(Colour(-1), Colour(kBlack));
  EXPECT_EQ(Colour(kWhite + 5), Colour(kWhite));
}

}  // namespace
}  // namespace bf
