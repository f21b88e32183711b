// Save files damaged by a crash, a bad disk or a hand edit: whatever they
// hold, every level the player had stays reachable, the toggles work, and
// the next save writes files the game itself would write.
#include <gtest/gtest.h>

#include <string>

#include "levelselect/forward_destination.hpp"
#include "levelselect/level_tab.hpp"
#include "levelselect/sound_toggle.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "tests/reliability/save_files.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf {
namespace {

void tapCentre(HeadlessGame& game, const Entity& e) {
  const Rect b = e.box();
  game.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

struct SettingsCase {
  const char* lines;
  double levelReached, audioState, musicState;
};

TEST(DamagedSettingsTest, OutOfRangeValuesAreReadAsTheNearestOnesThatMakeSense) {
  const SettingsCase cases[] = {
      {"level = 0", 1, 1, 1},        {"level = -4", 1, 1, 1},
      {"level = 2.5", 2, 1, 1},      {"level = 1e300", 65, 1, 1},
      {"level = 66", 65, 1, 1},      {"audiostate = 7\nmusicState = -1", 1, 1, 1},
      {"audiostate = 0.5", 1, 1, 1}, {"audiostate = 0\nmusicState = 0\nlevel = 12", 12, 0, 0},
      {"level = 65", 65, 1, 1},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.lines);
    test::GameFixture fixture;
    fixture.dir().write(kSettingsFile, std::string("[gamesave]\n") + c.lines + "\n");
    fixture.startAt(kRoomIntro);
    EXPECT_EQ(fixture.state().levelReached, c.levelReached);
    EXPECT_EQ(fixture.state().audioState, c.audioState);
    EXPECT_EQ(fixture.state().musicState, c.musicState);
    EXPECT_EQ(reliability::settingsProblem(fixture.dir().read(kSettingsFile)), std::nullopt);
  }
}

TEST(DamagedSettingsTest, LevelBelowOneStillLeavesTheFirstLevelToPlay) {
  test::GameFixture fixture;
  fixture.dir().write(kSettingsFile, "[gamesave]\nlevel = -4\n");
  auto& game = fixture.startAt(kRoomIntro);
  game.run(200);
  const LevelTab* first = nullptr;
  for (const LevelTab* tab : fixture.screen().all<LevelTab>())
    if (tab->level == 1) first = tab;
  ASSERT_NE(first, nullptr);
  tapCentre(game, *first);
  EXPECT_EQ(fixture.screen().name(), kRoomMainGame);
}

TEST(DamagedSettingsTest, SoundToggleWorksWhateverTheFileHeld) {
  test::GameFixture fixture;
  fixture.dir().write(kSettingsFile, "[gamesave]\naudiostate = 7\n");
  auto& game = fixture.startAt(kRoomIntro);
  const SoundToggle* toggle = fixture.screen().first<SoundToggle>();
  ASSERT_NE(toggle, nullptr);
  tapCentre(game, *toggle);
  EXPECT_EQ(fixture.state().audioState, 0);
  tapCentre(game, *toggle);
  EXPECT_EQ(fixture.state().audioState, 1);
}

// A settings file swollen to a hundred thousand lines of junk (a disk
// fault, a runaway tool) reads as fast as any: before, every line searched
// all the lines before it, and the game hung at its first title visit.
TEST(DamagedSettingsTest, HugeFileOfJunkKeysStillStartsTheGameWithItsValues) {
  std::string text = "[gamesave]\nlevel = 7\naudiostate = 0\n";
  for (int i = 0; i < 100000; ++i)
    text += "junk" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  text += "level = 60\n[another]\nlevel = 61\n";
  test::GameFixture fixture;
  fixture.dir().write(kSettingsFile, text);
  fixture.startAt(kRoomIntro);
  EXPECT_EQ(fixture.state().levelReached, 7) << "the first value of a key counts";
  EXPECT_EQ(fixture.state().audioState, 0);
  EXPECT_EQ(reliability::settingsProblem(fixture.dir().read(kSettingsFile)), std::nullopt);
}

TEST(DamagedStarsTest, StarsOfLevelsThatDoNotExistOpenNoWorld) {
  StarsDocument doc;
  doc.stars[0] = 2;
  for (int i = kNumLevels; i < StarsDocument::kEntries; ++i) {
    doc.stars[static_cast<std::size_t>(i)] = 3;
    doc.scores[static_cast<std::size_t>(i)] = 5000;
  }
  test::GameFixture fixture;
  fixture.dir().write(kStarsFile, doc.encode());
  auto& game = fixture.startAt(kRoomIntro);
  EXPECT_EQ(fixture.state().starsCount, 2);
  game.run(200);
  ForwardDestination* forward = fixture.screen().first<ForwardDestination>();
  ASSERT_NE(forward, nullptr);
  tapCentre(game, *forward);
  for (const LevelTab* tab : fixture.screen().all<LevelTab>())
    EXPECT_FALSE(tab->visible) << "world 2 needs 18 stars of its levels";

  // What is saved holds the stars of the real levels only.
  const auto saved = StarsDocument::decode(fixture.dir().read(kStarsFile));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->stars[0], 2);
  EXPECT_EQ(saved->totalStars(), 2);
  EXPECT_EQ(saved->scores[kNumLevels], 0);
}

TEST(DamagedStarsTest, EntriesPastTheLastLevelAreRepaired) {
  StarsDocument doc;
  doc.stars[63] = 3;
  doc.stars[64] = 1;
  bool repaired = false;
  const auto back = StarsDocument::decode(doc.encode(), &repaired);
  ASSERT_TRUE(back);
  EXPECT_TRUE(repaired);
  EXPECT_EQ(back->stars[63], 3);
  EXPECT_EQ(back->stars[64], 0);
}

}  // namespace
}  // namespace bf
