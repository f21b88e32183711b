// Progress on disk: the settings file and the stars file, read and written
// through the game's own services in a fresh data directory.
#include "shell/save.hpp"

#include <gtest/gtest.h>

#include "shell/stars_document.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/refused_writes.hpp"

namespace bf {
namespace {

// Starting the game is left to each test rather than done in a SetUp, so that files can be put in
// dir() first. services(), state() and logSays() need the game and may only be used after start().
class SaveTest : public ::testing::Test {
 protected:
  void start() { fixture.start(); }
  Services& services() { return fixture.game().runtime().services(); }
  GameState& state() { return fixture.state(); }
  test::TempDir& dir() { return fixture.dir(); }
  bool logSays(const std::string& part) {
    for (const auto& line : fixture.game().log().lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // Lives as long as one test, so each test has its own directory. Calling start() again builds a
  // new game on the same directory, with the files as the previous one left them.
  test::GameFixture fixture;
};

TEST_F(SaveTest, MissingFilesGiveDefaultsAndTheSaveCreatesBoth) {
  start();
  loadProgress(services(), state());
  EXPECT_EQ(state().progress.levelReached, 1);
  EXPECT_EQ(state().progress.starsCount, 0);
  EXPECT_EQ(state().progress.rateMeCount, 0);
  EXPECT_EQ(state().settings.audioState, 1);
  EXPECT_EQ(state().settings.musicState, 1);
  EXPECT_EQ(state().progress.stars.encode(), emptyStarsText());
  saveIni(services(), state());
  // Comparing the whole text pins the order of the keys and their spacing as well as the defaults,
  // among them -1 for reduced motion, which is neither on nor off.
  EXPECT_EQ(dir().read("data002"),
            "[gamesave]\nlevel = 1\nstarcount = 0\nratecount = 0\naudiostate = 1\nmusicState = 1\n"
            "vibration = 1\nreducedmotion = -1\nbrickmarks = 0\nserves = 0\n");
  EXPECT_EQ(dir().read("stars"), emptyStarsText());
  // Loading takes only the first line of the stars file, so a line break inside the document would
  // cut it short at the next start.
  EXPECT_EQ(dir().read("stars").find('\n'), std::string::npos);
}

TEST_F(SaveTest, MissingKeysFallBackOneByOneAndTheSaveCompletesTheFile) {
  dir().write("data002", "[gamesave]\nlevel = 9\nmusicState = 0\n");
  start();
  loadProgress(services(), state());
  EXPECT_EQ(state().progress.levelReached, 9);
  EXPECT_EQ(state().settings.musicState, 0);
  EXPECT_EQ(state().settings.audioState, 1);
  EXPECT_EQ(state().progress.rateMeCount, 0);
  saveIni(services(), state());
  const std::string text = dir().read("data002");
  for (const char* key :
       {"level = 9", "starcount = 0", "ratecount = 0", "audiostate = 1", "musicState = 0",
        "vibration = 1", "reducedmotion = -1", "brickmarks = 0", "serves = 0"})
    EXPECT_NE(text.find(key), std::string::npos) << key;
}

// The comfort settings and the serve count come back as saved; a damaged or
// hand-edited value is read into range rather than jamming a setting.
TEST_F(SaveTest, ComfortSettingsReadBackAndOddValuesComeIntoRange) {
  struct Case {
    const char* stored;
    double vibration, reducedMotion, brickMarks, serves;
  };
  // Missing keys take their defaults: the second case gives no brickmarks or serves and gets 0 for
  // both. In the third, 7 and -2 count as on and become 1, 0.5 is neither 0 nor 1 and gives -1,
  // and a negative serve count becomes 0. In the last, 2.7 serves are cut to 2.
  const Case cases[] = {
      {"vibration = 0\nreducedmotion = 1\nbrickmarks = 1\nserves = 3\n", 0, 1, 1, 3},
      {"vibration = 0\nreducedmotion = 0\n", 0, 0, 0, 0},
      {"vibration = 7\nreducedmotion = 0.5\nbrickmarks = -2\nserves = -4\n", 1, -1, 1, 0},
      {"reducedmotion = 1e300\nserves = 2.7\n", 1, -1, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    dir().write("data002", std::string("[gamesave]\n") + c.stored);
    // A new game for each case is needed, because within one run a later load gives back what was
    // last saved instead of reading the file again.
    start();
    loadProgress(services(), state());
    EXPECT_EQ(state().settings.vibration, c.vibration);
    EXPECT_EQ(static_cast<int>(state().settings.reducedMotion), c.reducedMotion);
    EXPECT_EQ(state().settings.brickMarks, c.brickMarks);
    EXPECT_EQ(state().settings.serves, c.serves);
  }
}

TEST_F(SaveTest, EveryStoredWholeNumberReadsBackExactly) {
  start();
  loadProgress(services(), state());
  struct Case {
    int level, stars, rate, audio, music;
  };
  // The values cover both ends of the level range used here and a large negative rate count, whose
  // digits must all survive being written as text and parsed again.
  for (const Case c :
       {Case{65, 192, -10000000, 0, 0}, Case{1, 0, 20, 1, 1}, Case{64, 17, 25, 1, 0}}) {
    state().progress.levelReached = c.level;
    state().progress.starsCount = c.stars;
    state().progress.rateMeCount = c.rate;
    state().settings.audioState = c.audio;
    state().settings.musicState = c.music;
    saveIni(services(), state());
    // Loading again in the first game would prove nothing, since it remembers its own last save. A
    // second game on the same directory has only the files to go by.
    test::GameFixture next(fixture.dataDir());  // the next run reads what this one wrote
    next.start();
    GameState& read = next.state();
    loadProgress(next.game().runtime().services(), read);
    EXPECT_EQ(read.progress.levelReached, c.level);
    EXPECT_EQ(read.progress.starsCount, c.stars);
    EXPECT_EQ(read.progress.rateMeCount, c.rate);
    EXPECT_EQ(read.settings.audioState, c.audio);
    EXPECT_EQ(read.settings.musicState, c.music);
  }
}

TEST_F(SaveTest, HandEditedCountsAreReadAsWholeNumbersTheGameCanHold) {
  struct Case {
    const char* lines;
    int stars, rate;
  };
  // Fractions are rounded down, not towards zero: -3.5 gives -4 and -0.5 gives -1, where a plain
  // cast would give -3 and 0. Values beyond a thousand million either way are held at that bound,
  // which still fits an int; converting 1e300 directly would be undefined.
  const Case cases[] = {
      {"starcount = 2.5\nratecount = 19.9", 2, 19},
      {"starcount = -3.5\nratecount = -0.5", -4, -1},
      {"starcount = 1e300\nratecount = -1e300", 1000000000, -1000000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    test::GameFixture game;
    game.dir().write("data002", std::string("[gamesave]\n") + c.lines + "\n");
    game.start();
    loadProgress(game.game().runtime().services(), game.state());
    EXPECT_EQ(game.state().progress.starsCount, c.stars);
    EXPECT_EQ(game.state().progress.rateMeCount, c.rate);
  }
}

// Within a run the title reads back what the last save was asked to write,
// not what the disk holds: a save the disk refused, or an older file put
// back, takes nothing away; a change never saved is dropped as before.
TEST_F(SaveTest, LaterLoadsGiveBackTheLastSaveWhateverTheDiskHolds) {
  dir().write("data002", "[gamesave]\nlevel = 3\n");
  start();
  loadProgress(services(), state());
  state().progress.levelReached = 5;
  StarsDocument won;
  won.stars[3] = 3;
  state().progress.stars = won;
  {
    // The limit holds for the whole process, the test's own writes included. The block ends the
    // guard's life before the stars file is put back below, which would otherwise come out empty.
    test::RefusedWrites fullDisk;
    saveIni(services(), state());
  }
  EXPECT_TRUE(state().saves.failing);
  // Plays the part of an older file put back: it holds no stars, so the 3 expected at index 3
  // after the load can only come from the refused save.
  dir().write("stars", emptyStarsText());
  state().progress.levelReached = 9;  // opened, never saved
  state().settings.musicState = 0;
  loadProgress(services(), state());
  EXPECT_EQ(state().progress.levelReached, 5);
  EXPECT_EQ(state().settings.musicState, 1);
  EXPECT_EQ(state().progress.stars.stars[3], 3);
  // The refused save left the old file whole, and loading the remembered progress did not write it
  // out either.
  EXPECT_EQ(dir().read("data002"), "[gamesave]\nlevel = 3\n");
}

TEST_F(SaveTest, StoredStarCountIsReadAndWrittenBackAsItStands) {
  StarsDocument doc;
  doc.stars[0] = 3;
  dir().write("stars", doc.encode());
  // The count disagrees on purpose with the stars file, whose only entry is 3, so a load or save
  // that recomputed it would be noticed.
  dir().write("data002", "[gamesave]\nstarcount = 50\n");
  start();
  loadProgress(services(), state());
  EXPECT_EQ(state().progress.starsCount, 50);  // the title's comparison replaces it by the sum
  saveIni(services(), state());
  EXPECT_NE(dir().read("data002").find("starcount = 50"), std::string::npos);
}

TEST_F(SaveTest, OnlyTheFirstLineOfTheStarsFileCounts) {
  StarsDocument doc;
  doc.stars[4] = 2;
  doc.scores[4] = 1250;
  // The second line is a valid document of its own and the third is not JSON, so reading on would
  // either change the stars or report damage.
  dir().write("stars", doc.encode() + "\n{\"stars\":[3,3,3]}\nrubbish");
  start();
  loadProgress(services(), state());
  EXPECT_EQ(state().progress.stars.encode(), doc.encode());
}

TEST_F(SaveTest, DamagedStarsFileIsKeptAsideAndPlayGoesOnFromNoStars) {
  dir().write("stars", "{\"stars\":[1,2,");
  start();
  loadProgress(services(), state());
  EXPECT_EQ(state().progress.stars.encode(), emptyStarsText());
  EXPECT_EQ(dir().read("stars.bad"), "{\"stars\":[1,2,");
  // The damaged file is moved, not copied, and the load puts nothing in its place; the name stays
  // free until a save writes a new document.
  EXPECT_FALSE(dir().exists("stars"));
  EXPECT_TRUE(logSays("stars.bad"));
}

TEST_F(SaveTest, ValidButIncompleteDocumentIsRepairedNotDiscarded) {
  // Each entry is repaired by itself: 7 is lowered to 3, -1 raised to 0, 2.5 cut to 2, and the
  // text counts as 0. The missing scores are filled up to their full 200, and the unknown key does
  // no harm.
  dir().write("stars", "{\"stars\":[3,7,-1,2.5,\"x\"],\"other\":1}");
  start();
  loadProgress(services(), state());
  const std::optional<StarsDocument> doc = state().progress.stars;
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->stars[0], 3);
  EXPECT_EQ(doc->stars[1], 3);
  EXPECT_EQ(doc->stars[2], 0);
  EXPECT_EQ(doc->stars[3], 2);
  EXPECT_EQ(doc->stars[4], 0);
  EXPECT_EQ(doc->scores.size(), 200u);
  EXPECT_FALSE(dir().exists("stars.bad"));
}

TEST_F(SaveTest, FailedSavesKeepTheOldFilesTellThePlayerEachTimeAndTheLogOnce) {
  start();
  loadProgress(services(), state());
  state().progress.levelReached = 3;
  saveIni(services(), state());
  const std::string before = dir().read("data002");
  int notices = 0;
  {
    test::RefusedWrites fullDisk;
    state().progress.levelReached = 4;
    for (int save = 0; save < 2; ++save) {
      // Cleared before each save so that the notice counts only if this very save sets it again;
      // left over from the first failure, it would make the second look reported.
      state().saves.notice.clear();
      saveIni(services(), state());
      notices += state().saves.notice == "Progress cannot be saved";
    }
  }
  EXPECT_EQ(dir().read("data002"), before);
  EXPECT_TRUE(state().saves.failing);
  EXPECT_EQ(notices, 2) << "the player hears of every failed save";
  int reports = 0;
  for (const auto& line : fixture.game().log().lines())
    reports += line.find("Progress cannot be saved") != std::string::npos;
  EXPECT_EQ(reports, 1);
  // This is the system's text for EFBIG, the error a write meets under RefusedWrites, so the log
  // carries the cause and not just the fact of the failure.
  EXPECT_TRUE(logSays("File too large"));
  // With the limit lifted, the same unsaved state goes through: level 4 reaches the disk and the
  // failing flag is cleared without a restart.
  saveIni(services(), state());
  EXPECT_FALSE(state().saves.failing);
  EXPECT_NE(dir().read("data002").find("level = 4"), std::string::npos);
}

}  // namespace
}  // namespace bf
