// Screen queries answer from per-kind lists kept beside the creation-ordered
// entity list; these cases pin what those lists must never change: creation
// order, sub-kinds, removal seen at once, entities made during a walk, and
// the draw order of equal depths. Neighbourhood must agree with the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/neighbourhood.hpp"
#include "engine/runtime.hpp"
#include "platform/headless/headless_runner.hpp"
#include "tests/support/screen_lookups.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

struct NoState : AppState {
  // Block names in the order their shadow handlers ran, which is the draw order.
  std::vector<std::string> drawn;
  void describe(Fields&) const override {}
};

class Block : public Entity {
 public:
  static constexpr Kind kKind{"block", &Entity::kKind};
  const Kind& kind() const override { return kKind; }
  explicit Block(std::string n = "") : name(std::move(n)) {}
  std::string name;
  // drawShadow is const and records through this pointer, so it is fetched once here. The cast
  // holds because the fixture's makeState hands out a NoState.
  void onCreate() override { state_ = &static_cast<NoState&>(rt().app()); }
  // A drawing that leaves a mark, for the tests of the draw order.
  void drawShadow(const DrawView&) const override { state_->drawn.push_back(name); }

 private:
  NoState* state_ = nullptr;
};

class Stone : public Block {
 public:
  // Naming Block's kind as parent is what makes a query for blocks return stones as well.
  static constexpr Kind kKind{"stone", &Block::kKind};
  const Kind& kind() const override { return kKind; }
  using Block::Block;
};

// Its kind lies outside Block's line, so block queries must pass it over.
class Marker : public Entity {
 public:
  static constexpr Kind kKind{"marker", &Entity::kKind};
  const Kind& kind() const override { return kKind; }
};

class ScreenQueryTest : public ::testing::Test {
 protected:
  ScreenQueryTest() {
    HeadlessOptions options;
    options.dataDir = dir.path();
    options.assetsDir = dir.path();
    GameHooks hooks;
    hooks.makeState = [this](const std::string&, Log&, double) {
      auto s = std::make_unique<NoState>();
      // Taken before the move below, which leaves s empty.
      state = s.get();
      return std::unique_ptr<AppState>(std::move(s));
    };
    // The layout is empty, so a test starts with no entities but those it makes.
    hooks.addScreens = [](Runtime& rt) { rt.addScreen("s", [](Screen&) {}); };
    hooks.firstScreen = "s";
    game = std::make_unique<HeadlessGame>(options, hooks);
  }
  Screen& screen() { return game->runtime().screen(); }
  template <class T>
  T& make(const std::string& name, Rect box = {0, 0, 10, 10}) {
    // Spawned at 0,0, so the box given reads directly as screen coordinates until the entity is
    // moved.
    T& e = screen().spawn<T>(0, 0, name);
    e.mask = box;
    return e;
  }
  static std::vector<std::string> names(const std::vector<Block*>& blocks) {
    std::vector<std::string> out;
    for (const Block* b : blocks) out.push_back(b->name);
    return out;
  }

  // Declared before game: members are destroyed in reverse order, so the folder outlasts the game
  // that was given its path.
  test::TempDir dir;
  std::unique_ptr<HeadlessGame> game;
  NoState* state = nullptr;
};

TEST_F(ScreenQueryTest, KindListsKeepCreationOrderThroughMakingRemovingAndCompacting) {
  make<Block>("a");
  screen().spawn<Marker>(0, 0);
  make<Stone>("b");
  EXPECT_EQ(names(screen().all<Block>()), (std::vector<std::string>{"a", "b"}));  // first query
  make<Block>("c");
  make<Stone>("d");
  EXPECT_EQ(names(screen().all<Block>()), (std::vector<std::string>{"a", "b", "c", "d"}));
  screen().first<Block>()->remove();
  EXPECT_EQ(screen().first<Block>()->name, "b");  // seen at once, before compaction
  // Stones b and d; removing the block a leaves their count alone.
  EXPECT_EQ(screen().count<Stone>(), 2);
  game->step();  // compacts
  make<Block>("e");
  EXPECT_EQ(names(screen().all<Block>()), (std::vector<std::string>{"b", "c", "d", "e"}));
  EXPECT_EQ(screen().count<Marker>(), 1);
}

TEST_F(ScreenQueryTest, WalkSeesEntitiesMadeDuringItEvenWhenItMeetsANewKind) {
  make<Block>("a");
  make<Block>("b");
  std::vector<std::string> walked;
  // At a, two blocks join the end of the list. At b, the newest of them is removed before the walk
  // gets there, so the walk goes a, b, made during.
  screen().forEach<Block>([&](Block& b) {
    walked.push_back(b.name);
    // The first query of other kinds, and new blocks, in the middle of the walk.
    screen().count<Marker>();
    screen().count<Stone>();
    // Making blocks at a alone keeps the walk finite, since it also visits what it makes.
    if (b.name == "a") {
      make<Block>("made during");
      make<Block>("removed during");
    }
    if (b.name == "b") screen().all<Block>().back()->remove();
  });
  EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "made during"}));
}

TEST_F(ScreenQueryTest, CollisionQueriesSkipSelfAndTheDeadOldestFirst) {
  Block& self = make<Block>("self", {0, 0, 10, 10});
  make<Block>("far", {100, 100, 110, 110});
  Block& gone = make<Stone>("gone", {5, 5, 15, 15});
  make<Stone>("near", {8, 0, 18, 10});
  make<Block>("touching", {10, 0, 20, 10});  // shares an edge only
  gone.remove();
  std::vector<Entity*> found;
  // With self's box at 0..10, near (from x = 8) overlaps by 2, touching starts exactly at 10 and
  // does not count, and gone would overlap but is dead.
  screen().overlapping(self, 0, 0, Block::kKind, found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(static_cast<Block*>(found[0])->name, "near");
  // The position passed in counts, not where self stands: at 95,95 its box spans 95..105 and meets
  // far, which starts at 100.
  EXPECT_EQ(static_cast<Block*>(screen().firstOverlapping(self, 95, 95, Block::kKind))->name,
            "far");
  EXPECT_FALSE(screen().collides(self, 40, 40, Block::kKind));
  // The vector still holds near from the earlier query; a size of 1 afterwards shows that results
  // replace the old contents rather than add to them.
  screen().within({0, 0, 200, 200}, Stone::kKind, found);
  ASSERT_EQ(found.size(), 1u);
  // The point 12,5 lies in both near (8..18) and touching (10..20); the older one is the answer.
  EXPECT_EQ(static_cast<const Block*>(test::atPoint(screen(), 12, 5, Block::kKind))->name, "near");
}

TEST_F(ScreenQueryTest, NeighbourhoodAgreesWithTheScreenWithinItsReach) {
  Block& mover = make<Block>("mover", {-5, -5, 5, 5});
  mover.x = 50;
  mover.y = 50;
  // The stones form a staircase, each 12 right of and 9 below the last, so the mover meets
  // different ones as it shifts.
  for (int i = 0; i < 8; ++i)
    make<Stone>("s" + std::to_string(i), Rect{i * 12.0, i * 9.0, i * 12.0 + 10, i * 9.0 + 8});
  Neighbourhood near;
  // Gathered once around 50,50 with a reach of 20; the offsets below run from -20 to 20, right up
  // to that limit.
  near.gather(mover, Block::kKind, 20);
  std::vector<Entity*> fromScreen, fromNear;
  for (double dx = -20; dx <= 20; dx += 2.5)
    for (double dy = -20; dy <= 20; dy += 2.5) {
      screen().overlapping(mover, 50 + dx, 50 + dy, Block::kKind, fromScreen);
      near.overlapping(50 + dx, 50 + dy, fromNear);
      // Compares pointers in sequence, so the order of the results must match too, not just the
      // set. The mover is a block itself and must be left out by both.
      ASSERT_EQ(fromNear, fromScreen) << dx << "," << dy;
      EXPECT_EQ(near.collides(50 + dx, 50 + dy), !fromScreen.empty());
    }
}

TEST_F(ScreenQueryTest, EqualDepthsDrawInCreationOrderHoweverManyThereAre) {
  std::vector<std::string> expected;
  // Depth groups are made in the order 3, 1, 2 but expected as 3, 2, 1, so creation order alone
  // cannot pass. Twenty per depth matter because an unstable sort may keep ties in order on a
  // short list and break them on a longer one.
  for (int depth : {3, 1, 2})
    for (int i = 0; i < 20; ++i) make<Block>(std::to_string(depth) + "." + std::to_string(i));
  for (int depth : {3, 2, 1})
    for (int i = 0; i < 20; ++i)
      expected.push_back(std::to_string(depth) + "." + std::to_string(i));
  // The depth is the name's first character: "3.7" gives 3. This works for single-digit depths.
  screen().forEach<Block>([](Block& b) { b.depth = b.name[0] - '0'; });
  game->step();
  EXPECT_EQ(state->drawn, expected);
}

TEST_F(ScreenQueryTest, HoldsKnowsTheLivingByTheirSerial) {
  const std::uint64_t a = make<Block>("a").serial();
  Block& b = make<Block>("b");
  // Copied while b is alive, so the checks after the step need not touch the reference.
  const std::uint64_t bSerial = b.serial();
  const std::uint64_t c = make<Block>("c").serial();
  b.remove();
  EXPECT_TRUE(test::holds(screen(), a));
  EXPECT_FALSE(test::holds(screen(), bSerial));
  game->step();
  EXPECT_TRUE(test::holds(screen(), c));
  EXPECT_FALSE(test::holds(screen(), bSerial));
  EXPECT_FALSE(test::holds(screen(), c + 100));
}

TEST_F(ScreenQueryTest, ADiscardedParticleSystemComesBackAsNew) {
  ParticleSystem& used = screen().createParticles();
  ParticleType spark;
  spark.lifeMin = spark.lifeMax = 100;
  // The type is registered with this system, and emit takes the returned reference; after the
  // discard the next system registers spark afresh instead of reusing kept.
  const ParticleType& kept = used.keepType(spark);
  used.emit(kept, 10, 10, 5);
  used.drawsItself = true;
  screen().discard(used);
  ParticleSystem& next = screen().createParticles();
  // The used system had 5 live particles and its flag set; neither may show in the one handed out
  // next.
  EXPECT_EQ(next.liveCount(), 0);
  EXPECT_FALSE(next.drawsItself);
  const ParticleType& again = next.keepType(spark);
  next.emit(again, 0, 0, 2);
  // Two, not seven: the five from before the discard must not return once emitting starts again.
  EXPECT_EQ(next.liveCount(), 2);
}

}  // namespace
}  // namespace bf
