// The title from the keyboard: the focus walks over the tabs, arrows and
// buttons, and Enter chooses as a tap would.
#include <gtest/gtest.h>

#include <cmath>

#include "levelselect/forward_destination.hpp"
#include "shell/screens.hpp"
#include "tests/levelselect/title_support.hpp"

namespace bf {
namespace {

using test::GameFixture;

std::optional<Rect> focus(GameFixture& fixture) {
  return fixture.game().runtime().keyFocus().shown();
}

double midX(const Rect& r) {
  return (r.left + r.right) / 2;
}
double midY(const Rect& r) {
  return (r.top + r.bottom) / 2;
}

// Walks the focus to `target` one arrow at a time, the way a player would.
// Returns the keys it took, or -1 when it never got there.
int walkTo(GameFixture& fixture, const Rect& target) {
  for (int keys = 0; keys < 16; ++keys) {
    const std::optional<Rect> at = focus(fixture);
    if (!at) return -1;
    const double dx = midX(target) - midX(*at), dy = midY(target) - midY(*at);
    if (std::abs(dx) < 1 && std::abs(dy) < 1) return keys;
    fixture.game().key(std::abs(dx) >= 1 ? (dx > 0 ? "right" : "left") : (dy > 0 ? "down" : "up"));
    fixture.game().step();
  }
  return -1;
}

void startWithTenStars(GameFixture& fixture) {
  test::writeProgress(fixture.dir(), {{3, 3, 2, 2}, 5});
  fixture.startAt(kRoomIntro);
  test::finishReveal(fixture);
}

TEST(TitleKeys, TheFocusReachesAnOpenTabAndEnterStartsItsLevel) {
  GameFixture fixture;
  startWithTenStars(fixture);
  EXPECT_FALSE(focus(fixture));
  fixture.game().key("down");
  fixture.game().step();
  ASSERT_TRUE(focus(fixture)) << "the first key shows the ring";
  ASSERT_GE(walkTo(fixture, test::tab(fixture, 4).box()), 0);
  fixture.game().key("enter");
  fixture.game().run(3);  // the choice, then the tap's press and release
  EXPECT_EQ(fixture.screen().name(), kRoomMainGame);
  EXPECT_EQ(fixture.state().levelNum, 5);
}

TEST(TitleKeys, TheWorldArrowTurnsThePageFromAController) {
  GameFixture fixture;
  startWithTenStars(fixture);
  const int page = test::titleController(fixture).levelOffset;
  fixture.game().key("pad-down");
  fixture.game().step();
  const auto* arrow = fixture.screen().first<ForwardDestination>();
  ASSERT_NE(arrow, nullptr);
  ASSERT_GE(walkTo(fixture, arrow->box()), 0);
  fixture.game().key("pad-a");
  fixture.game().run(3);  // the choice, then the tap's press and release
  EXPECT_EQ(test::titleController(fixture).levelOffset, page + 1);
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
}

}  // namespace
}  // namespace bf
