// The frame order, frame timers, removal and screen switches of the runtime,
// on a small game of probe entities.
#include "engine/runtime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/draw_view.hpp"
#include "platform/headless/headless_runner.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

struct Trace : AppState {
  std::vector<std::string> events;
  void describe(Fields&) const override {}
};

class Probe : public Entity {
 public:
  static constexpr Kind kKind{"probe", &Entity::kKind};
  const Kind& kind() const override { return kKind; }
  explicit Probe(std::string n) : name(std::move(n)) {}
  std::string name;
  std::function<void(Probe&)> onUpdateDo, onTimerDo;

  // Draw handlers log too, so the trace is reached through a pointer kept
  // from creation.
  void log(const std::string& what) const { trace_->events.push_back(name + ":" + what); }
  void onCreate() override { trace_ = &static_cast<Trace&>(rt().app()); }
  void onTimer(int i) override {
    log("timer" + std::to_string(i));
    if (onTimerDo) onTimerDo(*this);
  }
  void onPointerPressedOn() override { log("pressedOn"); }
  void onPointerPressed() override { log("pressed"); }
  void onUpdate() override {
    log("update");
    if (onUpdateDo) onUpdateDo(*this);
  }
  void onLate(DrawPass pass) override { log("late" + std::to_string(static_cast<int>(pass))); }
  void drawShadow(const DrawView&) const override { log("shadow"); }
  void drawBody(const DrawView&) const override { log("body"); }
  void drawOverlay(const DrawView&) const override { log("overlay"); }
  void drawOverlayEnd(const DrawView&) const override { log("overlayEnd"); }
  void onRemoved() override { log("removed"); }
  void onScreenEnd() override { log("screenEnd"); }

 private:
  Trace* trace_ = nullptr;
};

// Notes the drawing state each of its draw handlers is given, and leaves
// another behind.
class Scribbler : public Entity {
 public:
  explicit Scribbler(std::vector<DrawState>* seen) : seen_(seen) {}
  void drawBody(const DrawView& view) const override { scribble(view.canvas()); }
  void drawOverlay(const DrawView& view) const override { scribble(view.canvas()); }

 private:
  void scribble(Canvas& canvas) const {
    seen_->push_back(canvas.state());
    canvas.state() = {kRed, 0.25, FontId::font48, HAlign::Right, VAlign::Bottom};
  }
  std::vector<DrawState>* seen_;
};

// A probe that keeps running while its screen is frozen, as a pause panel.
class Keeper : public Probe {
 public:
  using Probe::Probe;
  bool runsWhileFrozen() const override { return true; }
};

class SubProbe : public Probe {
 public:
  static constexpr Kind kKind{"sub_probe", &Probe::kKind};
  const Kind& kind() const override { return kKind; }
  using Probe::Probe;
};

// A runtime with headless services and the probes' screens.
class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() {
    HeadlessOptions options;
    options.dataDir = dir.path();
    options.assetsDir = dir.path();
    hooks.makeState = [this](const std::string&, Log&, double) {
      auto t = std::make_unique<Trace>();
      trace = t.get();
      return std::unique_ptr<AppState>(std::move(t));
    };
    hooks.addScreens = [this](Runtime& rt) {
      rt.addScreen("a", [this](Screen& s) {
        if (layoutA) layoutA(s);
      });
      rt.addScreen("b", [](Screen& s) { s.spawn<Probe>(0, 0, "b1"); });
    };
    hooks.firstScreen = "a";
    options_ = options;
  }
  HeadlessGame& start() {
    game = std::make_unique<HeadlessGame>(options_, hooks);
    trace->events.clear();
    return *game;
  }
  std::vector<std::string>& events() { return trace->events; }

  test::TempDir dir;
  GameHooks hooks;
  HeadlessOptions options_;
  std::function<void(Screen&)> layoutA;
  std::unique_ptr<HeadlessGame> game;
  Trace* trace = nullptr;
};

TEST_F(RuntimeTest, FrameRunsTimersPointerUpdatesLatePhaseThenPassesByDecreasingDepth) {
  layoutA = [](Screen& s) {
    auto& low = s.spawn<Probe>(0, 0, "p1");
    low.depth = -5;  // drawn last
    low.mask = Rect{0, 0, 10, 10};
    low.setFrameTimer(3, 1);
    auto& high = s.spawn<Probe>(0, 0, "p2");
    high.depth = 5;
  };
  start().press(5, 5);
  game->step();
  const std::vector<std::string> expected = {
      "p1:timer3",  "p1:pressedOn", "p1:pressed",    "p2:pressed",   "p1:update", "p2:update",
      "p2:late0",   "p1:late0",     "p2:late1",      "p1:late1",     "p2:late2",  "p1:late2",
      "p2:late3",   "p1:late3",     "p2:shadow",     "p1:shadow",    "p2:body",   "p1:body",
      "p2:overlay", "p1:overlay",   "p2:overlayEnd", "p1:overlayEnd"};
  EXPECT_EQ(events(), expected);
}

// What one draw handler sets ends with it: the next one, in this frame or
// the next, starts from the canvas's first state.
TEST_F(RuntimeTest, EveryDrawHandlerStartsFromTheFirstDrawState) {
  std::vector<DrawState> seen;
  layoutA = [&seen](Screen& s) {
    s.spawn<Scribbler>(0, 0, &seen);
    s.spawn<Scribbler>(0, 0, &seen);
  };
  start().step();
  game->step();
  ASSERT_EQ(seen.size(), 8u);  // two entities, two passes, two frames
  for (const DrawState& state : seen) EXPECT_EQ(state, DrawState{});
}

// Without a canvas the frame runs the same game, late phase included, and
// draws nothing; drawing the screen afterwards runs only the passes.
TEST_F(RuntimeTest, FrameWithoutDrawingStillRunsTheLatePhase) {
  layoutA = [](Screen& s) { s.spawn<Probe>(0, 0, "p"); };
  options_.draw = false;
  start().step();
  EXPECT_EQ(events(),
            (std::vector<std::string>{"p:update", "p:late0", "p:late1", "p:late2", "p:late3"}));
  events().clear();
  game->runtime().draw(game->canvas());
  EXPECT_EQ(events(),
            (std::vector<std::string>{"p:shadow", "p:body", "p:overlay", "p:overlayEnd"}));
}

// A freeze holds everything but the keepers from the moment it is asked
// for; a thaw waits for the end of the frame, so the entities after the
// thawing one see nothing of that frame's input. Drawing never stops.
TEST_F(RuntimeTest, AFrozenScreenRunsOnlyItsKeepersAndThawsAfterTheFrame) {
  Probe* first = nullptr;
  Keeper* keeper = nullptr;
  Probe* last = nullptr;
  layoutA = [&](Screen& s) {
    first = &s.spawn<Probe>(0, 0, "first");
    keeper = &s.spawn<Keeper>(0, 0, "keeper");
    last = &s.spawn<Probe>(0, 0, "last");
  };
  start();
  Screen& screen = game->runtime().screen();
  first->setFrameTimer(0, 2);
  keeper->onUpdateDo = [](Probe& p) { p.screen().freeze(true); };
  game->step();
  auto seen = [&](const std::string& e) { return std::count(events().begin(), events().end(), e); };
  EXPECT_EQ(seen("first:update"), 1);
  EXPECT_EQ(seen("last:update"), 0) << "frozen at once";
  EXPECT_EQ(seen("last:body"), 1) << "still drawn";
  const long frame = screen.frame();

  keeper->onUpdateDo = nullptr;
  events().clear();
  game->press(5, 5);
  game->run(3);
  EXPECT_EQ(seen("first:update") + seen("last:update") + seen("first:timer0"), 0);
  EXPECT_EQ(seen("first:pressed"), 0);
  EXPECT_EQ(seen("keeper:update"), 3);
  EXPECT_EQ(seen("first:body"), 3);
  EXPECT_EQ(screen.frame(), frame) << "frozen frames are not counted";

  keeper->onUpdateDo = [](Probe& p) { p.screen().freeze(false); };
  events().clear();
  game->press(5, 5);
  game->step();
  EXPECT_EQ(seen("last:update") + seen("first:pressed"), 0) << "the thaw waits for the frame's end";
  keeper->onUpdateDo = nullptr;
  events().clear();
  game->step();
  EXPECT_EQ(seen("first:timer0"), 1) << "the timer counts on where it stopped";
  EXPECT_EQ(seen("last:update"), 1);
  EXPECT_EQ(screen.frame(), frame + 1);
}

TEST_F(RuntimeTest, TimerCountsDownFiresAtZeroThenReadsMinusOne) {
  Probe* probe = nullptr;
  layoutA = [&](Screen& s) { probe = &s.spawn<Probe>(0, 0, "p"); };
  start();
  probe->setFrameTimer(0, 3);
  std::vector<int> readings;
  for (int i = 0; i < 4; ++i) {
    game->step();
    readings.push_back(probe->frameTimer(0));
  }
  EXPECT_EQ(readings, (std::vector<int>{2, 1, -1, -1}));
  EXPECT_EQ(std::count(events().begin(), events().end(), "p:timer0"), 1);
  probe->setFrameTimer(0, 0);  // zero does not arm
  EXPECT_EQ(probe->frameTimer(0), -1);
}

TEST_F(RuntimeTest, HandlerMayRearmItsOwnTimer) {
  Probe* probe = nullptr;
  layoutA = [&](Screen& s) { probe = &s.spawn<Probe>(0, 0, "p"); };
  start();
  probe->onTimerDo = [](Probe& p) { p.setFrameTimer(0, 2); };
  probe->setFrameTimer(0, 1);
  game->run(5);  // fires at frames 1, 3, 5
  EXPECT_EQ(std::count(events().begin(), events().end(), "p:timer0"), 3);
}

TEST_F(RuntimeTest, TimerArmedByAnotherTimersHandlerWaitsItsFullCount) {
  Probe* probe = nullptr;
  layoutA = [&](Screen& s) { probe = &s.spawn<Probe>(0, 0, "p"); };
  start();
  std::vector<long> fired;
  probe->onTimerDo = [&](Probe& p) {
    fired.push_back(p.screen().frame());
    if (fired.size() == 1) p.setFrameTimer(1, 1);   // a higher index, armed for 1 frame
    if (fired.size() == 2) p.setFrameTimer(0, 15);  // a lower index
  };
  probe->setFrameTimer(0, 1);
  game->run(20);
  EXPECT_EQ(fired, (std::vector<long>{1, 2, 17}));
}

TEST_F(RuntimeTest, RemovalTakesEffectAtOnceForLaterQueries) {
  layoutA = [](Screen& s) {
    s.spawn<Probe>(0, 0, "first");
    s.spawn<SubProbe>(0, 0, "second");
  };
  start();
  Screen& screen = game->runtime().screen();
  auto* first = screen.first<Probe>();
  ASSERT_EQ(first->name, "first");
  int countSeenAfterRemoval = -1;
  std::string firstAfterRemoval;
  first->onUpdateDo = [&](Probe& p) {
    p.remove();
    countSeenAfterRemoval = p.screen().count<Probe>();
    firstAfterRemoval = p.screen().first<Probe>()->name;
  };
  game->step();
  EXPECT_EQ(countSeenAfterRemoval, 1);
  EXPECT_EQ(firstAfterRemoval, "second");  // a sub-kind is found as its parent kind
  // Removed in its update: not drawn in that frame.
  EXPECT_EQ(std::count(events().begin(), events().end(), "first:shadow"), 0);
  EXPECT_EQ(std::count(events().begin(), events().end(), "first:removed"), 1);
  EXPECT_EQ(screen.entities().size(), 1u);  // compacted after the frame
}

TEST_F(RuntimeTest, ScreenSwitchWaitsForTheEndOfTheFrame) {
  layoutA = [](Screen& s) {
    auto& p = s.spawn<Probe>(0, 0, "a1");
    p.onUpdateDo = [](Probe& self) { self.rt().gotoScreen("b"); };
    s.spawn<Probe>(0, 0, "a2");
  };
  start().step();
  const std::vector<std::string> expected = {
      "a1:update",  "a2:update",     "a1:late0",      "a2:late0",     "a1:late1",
      "a2:late1",   "a1:late2",      "a2:late2",      "a1:late3",     "a2:late3",
      "a1:shadow",  "a2:shadow",     "a1:body",       "a2:body",      "a1:overlay",
      "a2:overlay", "a1:overlayEnd", "a2:overlayEnd", "a1:screenEnd", "a2:screenEnd"};
  EXPECT_EQ(events(), expected);
  EXPECT_EQ(game->runtime().screen().name(), "b");
  EXPECT_EQ(game->runtime().screen().frame(), 0);
}

TEST_F(RuntimeTest, EntitiesMadeDuringAPhaseJoinFromTheNextPhase) {
  layoutA = [](Screen& s) {
    auto& maker = s.spawn<Probe>(0, 0, "maker");
    maker.onUpdateDo = [](Probe& self) {
      if (self.screen().count<Probe>() == 1) {
        auto& child = self.screen().spawn<Probe>(0, 0, "child");
        child.setFrameTimer(0, 1);
      }
    };
  };
  start().step();
  // The child was made in the update phase: not updated now, but drawn.
  EXPECT_EQ(std::count(events().begin(), events().end(), "child:update"), 0);
  EXPECT_EQ(std::count(events().begin(), events().end(), "child:shadow"), 1);
  game->step();
  EXPECT_EQ(std::count(events().begin(), events().end(), "child:timer0"), 1);
}

TEST(RectTest, EdgesThatOnlyTouchDoNotOverlap) {
  const Rect a{0, 0, 80, 40};
  EXPECT_FALSE(a.overlaps({80, 0, 160, 40}));
  EXPECT_FALSE(a.overlaps({0, 40, 80, 80}));
  EXPECT_TRUE(a.overlaps({79.5, 39.5, 100, 100}));
  EXPECT_TRUE(a.contains(0, 0));
  EXPECT_FALSE(a.contains(80, 20));
}

TEST(KindTest, SubKindsAreTheirParentKinds) {
  EXPECT_TRUE(SubProbe::kKind.isA(Probe::kKind));
  EXPECT_TRUE(SubProbe::kKind.isA(Entity::kKind));
  EXPECT_FALSE(Probe::kKind.isA(SubProbe::kKind));
}

}  // namespace
}  // namespace bf
