// Save files damaged by a crash, a bad disk or a hand edit: whatever they
// hold, every level the player had stays reachable, the toggles work, and
// the next save writes files the game itself would write.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ini_store.hpp"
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

// The text put under the [gamesave] header and the values expected after the start. A key that the
// text leaves out is expected at its default of 1.
struct SettingsCase {
  const char* lines;
  double levelReached, audioState, musicState;
};

TEST(DamagedSettingsTest, OutOfRangeValuesAreReadAsTheNearestOnesThatMakeSense) {
  // A level is cut to a whole number and kept between 1 and 65, one past the last level: 2.5 gives
  // 2 and 1e300 gives 65. For sound and music just 0 means off; 7, -1 and 0.5 are read as 1.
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
    // The file has to be there before the game starts, because the start is what reads it.
    fixture.dir().write(kSettingsFile, std::string("[gamesave]\n") + c.lines + "\n");
    fixture.startAt(kRoomIntro);
    EXPECT_EQ(fixture.state().progress.levelReached, c.levelReached);
    EXPECT_EQ(fixture.state().settings.audioState, c.audioState);
    EXPECT_EQ(fixture.state().settings.musicState, c.musicState);
    // No save is asked for here: the start itself leaves a settings file with good values behind.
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
  // The 7 was read as 1 at the start, so the first tap switches to 0 and the second back to 1.
  EXPECT_EQ(fixture.state().settings.audioState, 0);
  tapCentre(game, *toggle);
  EXPECT_EQ(fixture.state().settings.audioState, 1);
}

// A settings file that holds nothing the game can read is kept aside byte
// for byte before the first save writes a fresh one.
TEST(DamagedSettingsTest, SettingsWithNoGameSectionAreKeptAsideBeforeAnythingIsWritten) {
  // None of these has a [gamesave] header. The last two do hold readable keys, but outside that
  // section they do not count: the level checked below is 1, not 30.
  const std::string cases[] = {
      std::string(4096, '\0'),
      "\x01\x02\xff\xfe\x89PNG\r\n\x1a\n",
      "level = 30\naudiostate = 0\n",
      "[settings]\nlevel = 30\n",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(testing::PrintToString(text.substr(0, 16)));
    test::GameFixture fixture;
    fixture.dir().write(kSettingsFile, text);
    fixture.startAt(kRoomIntro);
    // The copy must match the old text byte for byte, while the settings file itself has already
    // been replaced by a good one.
    EXPECT_EQ(fixture.dir().read(kBadSettingsFile), text);
    EXPECT_EQ(reliability::settingsProblem(fixture.dir().read(kSettingsFile)), std::nullopt);
    EXPECT_EQ(fixture.state().progress.levelReached, 1);
    bool said = false;
    for (const std::string& line : fixture.game().log().lines())
      said = said || line.find("kept aside as \"data002.bad\"") != std::string::npos;
    EXPECT_TRUE(said);
  }
}

TEST(DamagedSettingsTest, ByteOrderMarkInFrontIsNotPartOfTheFile) {
  test::GameFixture fixture;
  // The mark stands directly before the header. Taken as part of that line, it would hide the
  // section, and level 12 would be lost. The lines also end in \r\n, which must not get into the
  // values.
  fixture.dir().write(kSettingsFile, "\xEF\xBB\xBF[gamesave]\r\nlevel = 12\r\naudiostate = 0\r\n");
  StarsDocument doc;
  doc.stars[0] = 3;
  fixture.dir().write(kStarsFile, "\xEF\xBB\xBF" + doc.encode());
  fixture.startAt(kRoomIntro);
  EXPECT_EQ(fixture.state().progress.levelReached, 12);
  EXPECT_EQ(fixture.state().settings.audioState, 0);
  EXPECT_EQ(fixture.state().progress.starsCount, 3);
  const std::string saved = fixture.dir().read(kSettingsFile);
  EXPECT_EQ(saved.find("[gamesave]"), 0u) << saved;
  // The search from position 1 finds a second header, which would appear if the marked one had
  // been kept as a foreign section and a new one added.
  EXPECT_EQ(saved.find("[gamesave]", 1), std::string::npos) << saved;
  EXPECT_EQ(fixture.dir().read(kStarsFile), doc.encode());
  EXPECT_FALSE(fixture.dir().exists(kBadSettingsFile));
  EXPECT_FALSE(fixture.dir().exists(kBadStarsFile));
}

// Each damaged stars file is kept under its own name; once the names run
// out, the damaged file stays where it is and nothing is saved over it.
TEST(DamagedStarsTest, EveryDamagedCopyKeepsItsOwnNameUpToABound) {
  // The directory outlives the fixtures, so each round's game finds the copies that the earlier
  // rounds put aside.
  test::TempDir dir;
  // The first copy has the plain name, and later ones add their number: copy 2 ends in ".2".
  auto aside = [](int copy) {
    return std::string(kBadStarsFile) + (copy == 0 ? "" : "." + std::to_string(copy));
  };
  // The loop goes one round past the bound: copies 0 to kKeptDamagedCopies - 1 find a free name,
  // and the last round finds none.
  for (int copy = 0; copy <= kKeptDamagedCopies; ++copy) {
    SCOPED_TRACE(copy);
    // A cut document with the round's number in it, so that each copy can be told from the others.
    const std::string damage = "{\"stars\":[" + std::to_string(copy);
    dir.write(kStarsFile, damage);
    test::GameFixture fixture(dir.path());
    fixture.startAt(kRoomIntro);
    // Checks this round's copy and the earlier ones, so a new copy that replaced an old one would
    // show. In the last round min() leaves out the name that must not exist.
    for (int earlier = 0; earlier < std::min(copy + 1, kKeptDamagedCopies); ++earlier)
      EXPECT_EQ(dir.read(aside(earlier)), "{\"stars\":[" + std::to_string(earlier));
    if (copy < kKeptDamagedCopies) {
      EXPECT_EQ(reliability::starsProblem(dir.read(kStarsFile)), std::nullopt);
    } else {
      EXPECT_EQ(dir.read(kStarsFile), damage);
      EXPECT_FALSE(dir.exists(aside(copy)));
      // The warning is looked for among the canvas's text calls, so a frame has to be drawn first.
      fixture.game().step();
      EXPECT_FALSE(fixture.game().canvas().textCalls("Progress cannot be saved").empty());
    }
  }
}

// The stars file proves which levels were won; the level after each one
// is open whatever the settings file says, and nothing open is closed.
TEST(DamagedSettingsTest, LevelsTheStarsShowWonOpenTheLevelAfterThem) {
  struct Case {
    double settingsLevel;
    int wonUpTo;     // levels 1..wonUpTo have stars
    int scoredOnly;  // a level won without a star, 0 for none
    double levelReached;
  };
  // The result is the larger of the settings level and the last won level plus one: 30 won gives
  // 31 over a settings level of 1, while 40 stays 40 with 3 won. Level 5 with a score but no star
  // counts as won and opens 6. Winning level 64 gives 65.
  const Case cases[] = {
      {1, 30, 0, 31}, {1, 0, 5, 6}, {40, 3, 0, 40}, {1, 64, 0, 65}, {2, 1, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.settingsLevel << " " << c.wonUpTo << " " << c.scoredOnly);
    StarsDocument doc;
    for (int i = 0; i < c.wonUpTo; ++i) doc.stars[static_cast<std::size_t>(i)] = 1 + i % 3;
    // Levels count from 1 and the arrays from 0, so level 5 is entry 4.
    if (c.scoredOnly > 0) doc.scores[static_cast<std::size_t>(c.scoredOnly - 1)] = 420;
    test::GameFixture fixture;
    fixture.dir().write(kStarsFile, doc.encode());
    fixture.dir().write(kSettingsFile,
                        "[gamesave]\nlevel = " + formatNumber(c.settingsLevel) + "\n");
    fixture.startAt(kRoomIntro);
    EXPECT_EQ(fixture.state().progress.levelReached, c.levelReached);
    // The opened level is also written to the settings file at the start, not just held in memory.
    EXPECT_EQ(reliability::settingsLevel(fixture.dir().read(kSettingsFile)), c.levelReached);
  }
}

TEST(DamagedStarsTest, StarsOfLevelsThatDoNotExistOpenNoWorld) {
  StarsDocument doc;
  doc.stars[0] = 2;
  // Fills the entries behind the last real level with full stars. Were they counted, they would
  // add to the total of 2 and could open a world.
  for (int i = kNumLevels; i < StarsDocument::kEntries; ++i) {
    doc.stars[static_cast<std::size_t>(i)] = 3;
    doc.scores[static_cast<std::size_t>(i)] = 5000;
  }
  test::GameFixture fixture;
  fixture.dir().write(kStarsFile, doc.encode());
  auto& game = fixture.startAt(kRoomIntro);
  EXPECT_EQ(fixture.state().progress.starsCount, 2);
  game.run(200);
  ForwardDestination* forward = fixture.screen().first<ForwardDestination>();
  ASSERT_NE(forward, nullptr);
  tapCentre(game, *forward);
  for (const LevelTab* tab : fixture.screen().all<LevelTab>())
    EXPECT_FALSE(tab->visible) << "world 2 needs 18 stars of its levels";

  // What is saved holds the stars of the real levels only.
  const auto saved = StarsDocument::decode(fixture.dir().read(kStarsFile));
  // Decoding the saved text shows what the file itself holds: the 2 real stars remain, and the
  // entries after them were cleared before the save.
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
  // encode() writes the entries as they are, so the damage reaches the text and decode() has to
  // mend it. Entry 63 belongs to level 64, the last one, and keeps its stars; entry 64 is set to 0
  // and the flag reports the change.
  const auto back = StarsDocument::decode(doc.encode(), &repaired);
  ASSERT_TRUE(back);
  EXPECT_TRUE(repaired);
  EXPECT_EQ(back->stars[63], 3);
  EXPECT_EQ(back->stars[64], 0);
}

}  // namespace
}  // namespace bf
