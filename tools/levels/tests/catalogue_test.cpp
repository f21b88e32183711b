/*
 * Tests the game's real levels and the fault messages of the catalogue builder. The shipped
 * catalogue is built once and shared read-only by the fixture's tests, while the last test builds
 * a small faulty one of its own.
 */
#include "catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "worlds.hpp"

namespace bf::levels {
namespace {

class ShippedLevels : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite; game() dereferences the pointer, so it must not
  // be called earlier.
  static void SetUpTestSuite() { catalogue_ = new Catalogue(buildCatalogue(allWorlds())); }
  static void TearDownTestSuite() {
    delete catalogue_;
    catalogue_ = nullptr;
  }
  static const Catalogue& game() { return *catalogue_; }

 private:
  static Catalogue* catalogue_;
};

Catalogue* ShippedLevels::catalogue_ = nullptr;

TEST_F(ShippedLevels, PassEveryCheck) {
  // Reports each fault as its own failure, so one run shows them all.
  for (const std::string& fault : game().faults) ADD_FAILURE() << fault;
  ASSERT_EQ(game().levels.size(), static_cast<std::size_t>(kLevelCount));
}

TEST_F(ShippedLevels, AreNumberedThroughEightWorlds) {
  std::vector<World> worlds = allWorlds();
  for (std::size_t w = 0; w < worlds.size(); ++w)
    EXPECT_EQ(worlds[w].name, "World " + std::to_string(w + 1));
  for (std::size_t i = 0; i < game().levels.size(); ++i) {
    EXPECT_EQ(game().levels[i].number, static_cast<int>(i) + 1);
    // Index 8 is level 9 and opens world 2, as 8 / 8 + 1 = 2.
    EXPECT_EQ(game().levels[i].world, static_cast<int>(i) / kLevelsPerWorld + 1);
  }
}

// Each mechanic appears first in its own world, and every level of that
// world shows it off.
TEST_F(ShippedLevels, IntroduceMechanicsWorldByWorld) {
  struct Mechanic {
    std::string name;
    int world;
    std::function<bool(const Brick&)> uses;
  };
  const Mechanic mechanics[] = {
      {"indestructible", 2, [](const Brick& b) { return b.type == BrickType::kSolid; }},
      {"moving", 3, [](const Brick& b) { return isMoving(b); }},
      {"hidden", 4, [](const Brick& b) { return b.effect == Effect::kHidden; }},
      {"portal", 5, [](const Brick& b) { return b.type == BrickType::kPortal; }},
  };
  for (const Mechanic& m : mechanics) {
    for (const Level& level : game().levels) {
      bool uses = std::any_of(level.bricks.begin(), level.bricks.end(), m.uses);
      // Worlds after the one that introduces a mechanic are left free to use it or not.
      if (level.world < m.world) {
        EXPECT_FALSE(uses) << m.name << " before its world, in level " << level.number;
      } else if (level.world == m.world) {
        EXPECT_TRUE(uses) << m.name << " missing from level " << level.number;
      }
    }
  }
}

TEST(Catalogue, NamesTheLevelOfEachFault) {
  // Two levels with one flaw each: "rr" is a valid lone brick, too few for a level, and "r" lacks
  // its second half. The world is also short of eight levels and the game of 64, so four messages
  // must turn up together, which shows that building goes on after a fault.
  World broken{"World 1", {single('r', 255)}, {{"Lonely", 0, {"rr"}}, {"Typo", 0, {"r"}}}};
  Catalogue catalogue = buildCatalogue({broken});
  auto mentions = [&](const std::string& text) {
    return std::any_of(catalogue.faults.begin(), catalogue.faults.end(),
                       [&](const std::string& f) { return f.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("level 1 (Lonely): only 1 breakable bricks"));
  EXPECT_TRUE(mentions("level 2 (Typo): row 1 column 1"));
  EXPECT_TRUE(mentions("World 1 has 2 levels, not 8"));
  EXPECT_TRUE(mentions("the game has 2 levels, not 64"));
}

}  // namespace
}  // namespace bf::levels
