// The casual autoplay bot: a human's reaction time to a new course, and the
// same play again for the same seed.
#include "play/casual_autoplay.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input.hpp"
#include "play/autoplay.hpp"
#include "play/ball.hpp"
#include "tests/play/play_scene.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

struct Follow {
  std::vector<double> casual;   // the casual bot's pointer, frame by frame
  std::vector<double> perfect;  // where the perfect bot would have it
};

// A ball coming down from the middle of the field, the bot at the pointer.
Follow follow(std::uint64_t seed, int frames) {
  PlayScene scene({brickRecord(80, 246, 0, kRed)});
  Ball& ball = *scene.screen().first<Ball>();
  ball.stuck = 0;
  ball.x = 700;
  ball.y = 900;
  ball.dx = 0.6;
  ball.dy = 0.8;
  CasualAutoplay bot(seed);
  InputState input;
  input.x = 480;
  Follow out;
  for (int f = 0; f < frames; ++f) {
    bot(scene.game().runtime(), input);
    out.casual.push_back(input.x);
    out.perfect.push_back(autoplayPointerX(scene.screen(), scene.bat(), scene.screen().frame()));
    scene.game().move(input.x, input.y);
    scene.game().step();
  }
  return out;
}

TEST(CasualAutoplay, SeesANewCourseOnlyAfterItsReactionTime) {
  for (std::uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    const Follow f = follow(seed, 30);
    for (int i = 0; i < CasualAutoplay::kReactionMin; ++i) EXPECT_EQ(f.casual[i], 480);
    const int late = CasualAutoplay::kReactionMax + 1;
    EXPECT_NE(f.casual[late], 480);
    EXPECT_LE(std::abs(f.casual[late] - f.perfect[late]), CasualAutoplay::kLapseError);
  }
}

TEST(CasualAutoplay, TheSameSeedPlaysTheSameAndAnotherDiffers) {
  const Follow a = follow(7, 40), b = follow(7, 40), c = follow(8, 40);
  EXPECT_EQ(a.casual, b.casual);
  EXPECT_NE(a.casual, c.casual);
}

}  // namespace
}  // namespace bf
