// Fixed headless runs hashed dump by dump: the state, the picture and the
// saved files must come out exactly as committed in hashes.txt. A change
// that alters play on purpose regenerates that file with
// scripts/update-hashes.sh, in the same commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "app/game_hooks.hpp"
#include "engine/random.hpp"
#include "platform/headless/headless_runner.hpp"
#include "tests/determinism/scenario_hashes.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf::test {

// Test names show the scenario's name.
void PrintTo(const Scenario& scenario, std::ostream* out) {
  *out << scenario.name;
}

namespace {

std::map<std::string, std::string> committedHashes() {
  std::ifstream in(std::string(BRICKFALL_TEST_SOURCE_DIR) + "/tests/determinism/hashes.txt");
  std::map<std::string, std::string> out;
  std::string line;
  while (std::getline(in, line)) {
    const auto space = line.rfind(' ');
    if (space != std::string::npos) out[line.substr(0, space)] = line.substr(space + 1);
  }
  return out;
}

class DeterminismTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(DeterminismTest, HashesAsCommitted) {
  const auto committed = committedHashes();
  const std::vector<LabelledHash> hashes = hashScenario(GetParam());
  std::size_t known = 0;
  for (const auto& [label, hex] : committed)
    if (label.rfind(GetParam().name + " ", 0) == 0) ++known;
  EXPECT_EQ(known, hashes.size()) << "the run has other dumps than hashes.txt records";
  for (const LabelledHash& h : hashes) {
    const std::string line = formatHashes({h});
    const auto it = committed.find(h.label);
    ASSERT_NE(it, committed.end()) << "hashes.txt has no line for " << h.label;
    // The first moment that differs is where to look; later ones follow from it.
    ASSERT_EQ(h.label + " " + it->second + "\n", line)
        << "run scripts/update-hashes.sh if play changed on purpose";
  }
}

// A run gives the same hashes twice in one process (the same seed, script
// and files, the same dumps): nothing leaks between games. Beneath it, the
// random source gives the same sequence from the same seed, and again after
// a reseed.
TEST(DeterminismTest, RepeatsItself) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next(), b.next());
  a.reseed();
  b.reseed();
  EXPECT_EQ(a.integer(0, 1000000), b.integer(0, 1000000));
  const Scenario& won = scenarios()[1];
  EXPECT_EQ(formatHashes(hashScenario(won)), formatHashes(hashScenario(won)));
}

// Level 53 under the bot, with or without drawing the frames, and with
// extra drawings at given frames (balls in flight, power-ups falling, the
// bar sparkling): the game must run the same either way.
std::string playLevel53(bool drawEveryFrame, const std::vector<long>& drawAgainAt) {
  TempDir dir;
  HeadlessOptions options;
  options.dataDir = dir.path();
  options.assetsDir = BRICKFALL_TEST_ASSETS;
  options.level = 53;
  options.keepLog = true;
  options.draw = drawEveryFrame;
  HeadlessGame game(options, makeGameHooks());
  game.setAutoplay(true);
  for (long frame = 1; frame <= 2600; ++frame) {
    game.step();
    if (std::find(drawAgainAt.begin(), drawAgainAt.end(), frame) == drawAgainAt.end()) continue;
    const std::string before = game.dumpJson();
    game.runtime().draw(game.canvas());
    const std::uint64_t first = hashPicture(game.canvas().calls());
    game.runtime().draw(game.canvas());
    EXPECT_EQ(first, hashPicture(game.canvas().calls())) << "frame " << frame;
    EXPECT_EQ(before, game.dumpJson()) << "drawing frame " << frame << " changed the game";
  }
  return game.dumpJson();
}

TEST(DeterminismTest, DrawingChangesNothing) {
  const std::string drawn = playLevel53(true, {});
  EXPECT_EQ(drawn, playLevel53(false, {}));
  EXPECT_EQ(drawn, playLevel53(true, {300, 2000, 2200, 2500}));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, DeterminismTest, ::testing::ValuesIn(scenarios()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace bf::test
