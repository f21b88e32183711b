// Every button a finger can hit, on every screen that has them, is drawn
// large enough and far enough from the next for a finger on the narrowest
// phone the game is laid out for: 44 CSS pixels each way and 8 pixels apart
// at 360 pixels across, where the play area's 960 units fill the width.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_select.hpp"
#include "editor/more_panel.hpp"
#include "editor/slider.hpp"
#include "engine/tap_targets.hpp"
#include "levelselect/level_tab.hpp"
#include "levelselect/ratemeapp.hpp"
#include "play/ball.hpp"
#include "play/level_end.hpp"
#include "play/replay_watch.hpp"
#include "shell/screens.hpp"
#include "tests/levelselect/title_support.hpp"

namespace bf {
namespace {

using test::GameFixture;

// 960 / 360 is about 2.67 units a pixel, so 44 pixels are 117.3 units and 8 pixels 21.3.
constexpr double kUnitsPerPixel = 960.0 / 360;
constexpr double kLeast = 44 * kUnitsPerPixel, kApart = 8 * kUnitsPerPixel;

std::string shown(const Rect& r) {
  std::ostringstream out;
  out << "[" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "]";
  return out.str();
}

// What is wrong with the targets, in words; empty when nothing is.
std::vector<std::string> faults(const std::vector<Rect>& targets) {
  // One target can add several faults: for its size, for leaving the play area and for each
  // neighbour too close. A size or gap exactly at the limit passes.
  std::vector<std::string> out;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Rect& a = targets[i];
    if (a.width() < kLeast || a.height() < kLeast)
      out.push_back(shown(a) + " is " + std::to_string(a.width() / kUnitsPerPixel) + " x " +
                    std::to_string(a.height() / kUnitsPerPixel) + " px");
    if (a.left < 0 || a.top < 0 || a.right > 960 || a.bottom > 1600)
      out.push_back(shown(a) + " leaves the play area");
    // Starting at i + 1 looks at each pair once and never sets a target against itself.
    for (std::size_t j = i + 1; j < targets.size(); ++j)
      if (gapBetween(a, targets[j]) < kApart)
        out.push_back(shown(a) + " and " + shown(targets[j]) + " are " +
                      std::to_string(gapBetween(a, targets[j]) / kUnitsPerPixel) + " px apart");
  }
  return out;
}

TEST(FingerTargets, TheRuleFindsSmallAndCrowdedButtons) {
  const Rect fine{0, 0, 120, 120};
  // Moved by 150, a 120-unit square leaves a gap of 30 units, over the 21.3 needed; moved by 135
  // below, it leaves 15.
  EXPECT_TRUE(faults({fine, fine.moved(150, 0), fine.moved(0, 150)}).empty());
  EXPECT_EQ(faults({{0, 0, 120, 110}}).size(), 1u) << "too short";
  EXPECT_EQ(faults({fine, fine.moved(135, 0)}).size(), 1u) << "too close across";
  EXPECT_TRUE(faults({fine, fine.moved(145, 145)}).empty()) << "apart on a slant";
  // Its size is fine at 120 x 120, so its right edge at 1020 is the one fault.
  EXPECT_EQ(faults({{900, 0, 1020, 120}}).size(), 1u) << "off the play area";
}

// A level a single serve wins, played to its end by the bot.
void winTheBoxedLevel(GameFixture& f) {
  // Stands in for level 1 with a single brick, so it has to be written before the level starts.
  f.dir().write("campaign-1.dat", "{\"bricks\":[440,600,0,255,\"\"]}");
  f.startAt(kRoomMainGame, 1);
  f.game().setAutoplay(true);
  // The cap keeps a bot that never wins from hanging the test; `lastRun` ends the loop as soon as
  // it is set.
  for (int i = 0; i < 40000 && !f.state().lastRun; ++i) f.game().step();
  f.game().setAutoplay(false);
  // The panel drops for 90 frames, and its buttons have to be measured and tapped where they come
  // to rest.
  f.game().run(100);  // the panel lands
}

struct Visit {
  const char* where;
  std::function<void(GameFixture&)> reach;
  // Guards against a button that tapTargets leaves out, which faults() could not notice. Null
  // skips this check.
  const Kind* listed = nullptr;  // whose every shown one must be among the targets
};

// A target inside the box is enough, edges touching included; it need not be as large as what is
// drawn.
bool listsOneWithin(const std::vector<Rect>& targets, const Rect& box) {
  for (const Rect& t : targets)
    if (t.left >= box.left && t.top >= box.top && t.right <= box.right && t.bottom <= box.bottom)
      return true;
  return false;
}

const Visit kVisits[] = {
    {"the title's first world", [](GameFixture& f) { f.startAt(kRoomIntro); }, &LevelTab::kKind},
    {"the title's second world, both arrows showing",
     [](GameFixture& f) {
       // Eight levels with 3 stars each fill the first world, and level 9 is the first of the
       // second. The progress is written before the start so that the title finds it.
       test::writeProgress(f.dir(), {std::vector<double>(8, 3), 9});
       f.startAt(kRoomIntro);
       test::finishReveal(f);
       test::tapAt(f, test::kForwardArrow);
       f.game().run(60);
     }},
    {"the rate prompt",
     [](GameFixture& f) {
       test::writeProgress(f.dir(), {{}, 1, 19});
       f.startAt(kRoomIntro);
       for (int i = 0; i < 5 && !f.screen().exists<RateMeApp>(); ++i) test::revisitTitle(f);
       // An ASSERT in a `reach` leaves just the lambda: the failure is recorded, and the test goes
       // on to measure the screen it got to.
       ASSERT_TRUE(f.screen().exists<RateMeApp>());
       f.game().run(30);
     }},
    {"My levels",
     [](GameFixture& f) {
       for (int level : {2, 5})
         f.dir().write("my-level-" + std::to_string(level) + ".dat",
                       "{\"bricks\":[440,646,0,255,\"\"]}");
       f.startAt(kRoomIntro);
       f.game().runtime().gotoScreen(kRoomMyLevels);
       f.game().run(2);
     }},
    {"play", [](GameFixture& f) { f.startAt(kRoomMainGame, 1); }},
    {"the pause panel",
     [](GameFixture& f) {
       f.startAt(kRoomMainGame, 1);
       f.game().key("back");
       f.game().run(2);
     }},
    {"Game Over",
     [](GameFixture& f) {
       f.startAt(kRoomMainGame, 1);
       loseLevel(*f.screen().first<Ball>());
       f.game().run(120);
       ASSERT_TRUE(f.screen().exists<GameOver>());
     }},
    {"Level Complete", winTheBoxedLevel},
    {"a replay watched",
     [](GameFixture& f) {
       winTheBoxedLevel(f);
       // Relies on winTheBoxedLevel having let the panel land, as the tap goes to where the box is
       // now.
       test::tapOn(f.game(), f.screen().first<GameWon>()->watchBox());
       f.game().run(2);
       ASSERT_TRUE(f.state().watching);
     }},
    {"the editor",
     [](GameFixture& f) {
       f.startAt(kRoomIntro);
       f.game().runtime().gotoScreen(kRoomEditor);
       f.game().run(2);
     },
     &EditorSelect::kKind},
    {"the editor's more panel, its sliders at either end",
     [](GameFixture& f) {
       f.startAt(kRoomIntro);
       f.game().runtime().gotoScreen(kRoomEditor);
       f.game().run(2);
       test::tapOn(f.game(), f.screen().first<ButtonMore>()->box());
       f.game().run(2);
       ASSERT_TRUE(f.screen().exists<MorePanel>());
       const auto sliders = f.screen().all<Slider>();
       for (std::size_t i = 0; i < sliders.size(); ++i) {
         // The second slider goes to its low end and the others to their high end, to measure
         // knobs at both extremes.
         sliders[i]->value = i == 1 ? 0 : 255;
         // The knob is placed again after the value is set, before the targets are read.
         sliders[i]->placeKnob();
       }
     },
     &Slider::kKind},
};

TEST(FingerTargets, EveryScreenOnAPhone360PixelsAcross) {
  for (const Visit& visit : kVisits) {
    SCOPED_TRACE(visit.where);
    // A new fixture for each visit, so progress and levels written for one screen do not reach the
    // next. The options come before `reach`, which starts the game.
    GameFixture f;
    f.options.device = DeviceKind::Android;
    f.options.keepLog = false;
    visit.reach(f);
    const std::vector<Rect> targets = tapTargets(f.screen());
    // Without this a screen that lists no targets would pass, having nothing to find fault with.
    EXPECT_FALSE(targets.empty());
    // ADD_FAILURE does not stop the test, so one run reports all the faults on all the screens.
    for (const std::string& fault : faults(targets)) ADD_FAILURE() << fault;
    if (visit.listed != nullptr)
      for (const Entity* e : f.screen().all(*visit.listed))
        if (e->visible) {
          EXPECT_TRUE(listsOneWithin(targets, e->box())) << shown(e->box());
        }
  }
}

}  // namespace
}  // namespace bf
