// Level files: what a file may hold, which file a level reads, how a level
// is built with its three star bricks and its count of bricks to win, and
// what the player sees when a file cannot be played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "play/ball.hpp"
#include "play/level.hpp"
#include "play/level_error.hpp"
#include "shell/level_store.hpp"
#include "shell/screens.hpp"
#include "tests/play/play_scene.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

// Each record is put in verbatim as an already comma-separated run of values, so the result is one
// flat list under "bricks" rather than a list of lists. Nothing is checked or escaped here, which
// lets a test pass an unknown effect such as "SPIN" straight through to the parser.
std::string levelText(const std::vector<std::string>& records) {
  std::string text = "{\"bricks\":[";
  // The comma goes before every record but the first, so no trailing comma can spoil the JSON.
  for (std::size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + records[i];
  return text + "]}";
}

TEST(LevelFile, ReadsRecordsInOrderAndIgnoresATrailingPartialRecord) {
  // The list has 13 values, and a brick takes five: two whole records, then 240, 286 and 0 left
  // over, which are dropped without an error. The text after the newline is not JSON and must not
  // make the file fail either.
  const LevelFile level =
      parseLevel("{\"bricks\":[80,246,1,255,\"LR\",160.5,266,3,0,\"HIDE\",240,286,0]}\nnot read");
  // The message is dereferenced only when the assertion fails, which is exactly when there is one.
  ASSERT_FALSE(level.error) << *level.error;
  ASSERT_EQ(level.records.size(), 2u);
  const BrickRecord& first = level.records[0];
  EXPECT_EQ(first.x, 80);
  EXPECT_EQ(first.y, 246);
  EXPECT_EQ(first.type, 1);
  EXPECT_EQ(first.colour, 255);
  EXPECT_EQ(effectCode(first.effect), "LR");
  // A fractional position is kept as written, not rounded to a whole pixel.
  EXPECT_EQ(level.records[1].x, 160.5);
  EXPECT_EQ(level.records[1].type, 3);
  EXPECT_EQ(effectCode(level.records[1].effect), "HIDE");
}

// The cases run from text that does not parse, through a wrong outer shape, to a bad value within
// one record. Bricks are numbered from 1 in the messages, so a fault in the second group of five
// values is reported as brick 2.
TEST(LevelFile, NamesWhatIsWrongWithABadFile) {
  struct Case {
    const char* text;
    // Only a fragment of the message, searched for with find, so the wording around it may change.
    const char* problem;
  };
  // Three values alone give "no bricks", because the partial record is dropped and nothing
  // remains. 2147483648 is one more than a 32-bit signed int can hold, and -1e300 is far beyond
  // it, so the range has to be tested on the double before any conversion to int.
  const Case cases[] = {
      {"", "not valid JSON"},
      {"{\"bricks\":[80,246,0,255,\"\"", "not valid JSON"},
      {"[80,246,0,255,\"\"]", "no \"bricks\" list"},
      {"{\"blocks\":[80,246,0,255,\"\"]}", "no \"bricks\" list"},
      {"{\"bricks\":\"80,246,0,255\"}", "not a list"},
      {"{\"bricks\":[80,246,0]}", "no bricks"},
      {"{\"bricks\":[\"80\",246,0,255,\"\"]}", "brick 1 has a position"},
      {"{\"bricks\":[80,246,0,255,\"\",80,null,0,255,\"\"]}", "brick 2 has a position"},
      {"{\"bricks\":[80,246,4,255,\"\"]}", "brick 1 has a type"},
      {"{\"bricks\":[80,246,1.5,255,\"\"]}", "brick 1 has a type"},
      {"{\"bricks\":[80,246,-1,255,\"\"]}", "brick 1 has a type"},
      {"{\"bricks\":[80,246,0,\"red\",\"\"]}", "brick 1 has a colour"},
      {"{\"bricks\":[80,246,0,255,\"lr\"]}", "brick 1 has an effect"},
      {"{\"bricks\":[80,246,0,255,0]}", "brick 1 has an effect"},
      {"{\"bricks\":[2147483648,246,0,255,\"\"]}", "brick 1 lies outside the room"},
      {"{\"bricks\":[80,246,0,255,\"\",80,-1e300,0,255,\"\"]}", "brick 2 lies outside the room"},
      {"{\"bricks\":[1921,246,0,255,\"\"]}", "brick 1 lies outside the room"},
      {"{\"bricks\":[80,3201,0,255,\"\"]}", "brick 1 lies outside the room"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const LevelFile level = parseLevel(c.text);
    // Must be an assertion that stops the test, since the next line dereferences the error.
    ASSERT_TRUE(level.error);
    EXPECT_NE(level.error->find(c.problem), std::string::npos) << *level.error;
    // One bad brick rejects the whole file: even when brick 1 is good and brick 2 is not, no
    // records are handed back.
    EXPECT_TRUE(level.records.empty());
  }
}

// As many bricks as the bricks' area shows without overlap, as far out as
// a level may reach, and not one more.
TEST(LevelFile, ALevelIsBoundedInBricksAndInPlace) {
  // Builds a level whose first brick stands at (x, y) and whose other bricks - 1 all stand at 80,
  // 246. Bricks on the same spot are accepted, so the count can be tested without laying out a
  // grid.
  auto level = [](std::size_t bricks, double x, double y) {
    std::string text = "{\"bricks\":[" + brickRecord(x, y, 0, kRed);
    for (std::size_t i = 1; i < bricks; ++i) text += "," + brickRecord(80, 246, 0, kRed);
    return text + "]}";
  };
  // The largest count and the farthest corner are tried in one file; the limits themselves are
  // still allowed.
  EXPECT_FALSE(parseLevel(level(kMaxLevelBricks, kLevelMaxX, kLevelMaxY)).error);
  EXPECT_FALSE(parseLevel(level(1, kLevelMinX, kLevelMinY)).error);
  const LevelFile tooMany = parseLevel(level(kMaxLevelBricks + 1, 80, 246));
  ASSERT_TRUE(tooMany.error);
  // The message gives both the count found and the limit, so this text has to change together with
  // kMaxLevelBricks.
  EXPECT_NE(tooMany.error->find("251 bricks, more than the 250"), std::string::npos);
}

TEST(LevelFile, LevelNumbersWrapOntoTheSixtyFourFiles) {
  // Files are numbered from 1, so a plain remainder would not do: 64 % 64 is 0 but must give 64,
  // as must level 0. Level 129 is two full rounds of 64 plus one and gives file 1.
  const std::pair<double, int> cases[] = {{1, 1}, {12, 12}, {64, 64}, {65, 1}, {0, 64}, {129, 1}};
  for (auto [levelNum, file] : cases) EXPECT_EQ(levelFileNumber(levelNum, 64), file) << levelNum;
}

TEST(LevelFile, TheShippedFileIsPlayedWhenTheDataDirectoryHasNone) {
  std::ifstream shipped(std::string(BRICKFALL_TEST_ASSETS) + "/levels/2.dat");
  ASSERT_TRUE(shipped) << "the game ships level 2";
  std::stringstream text;
  text << shipped.rdbuf();
  // The expected bricks come from parsing the shipped file itself, so the test holds when that
  // level is redesigned.
  const LevelFile expected = parseLevel(text.str());
  ASSERT_FALSE(expected.error);

  test::GameFixture fixture;
  // An override for another level is present, so the data directory is in use and yet must not
  // supply level 2.
  fixture.dir().write("campaign-1.dat", levelText({brickRecord(80, 246, 0, 255)}));  // not level 2
  fixture.startAt(kRoomMainGame, 2);
  const auto bricks = fixture.screen().all<Brick>();
  // Bricks are built one per record and in the order of the records, which is what lets the first
  // and last be compared below.
  ASSERT_EQ(bricks.size(), expected.records.size());
  EXPECT_EQ(bricks.front()->x, expected.records.front().x);
  EXPECT_EQ(bricks.back()->y, expected.records.back().y);
}

// An author's replacement that cannot be read, or a data directory that
// cannot be read at all, leaves the campaign its own levels; the log says why.
TEST(LevelFile, AnOverrideThatCannotBeReadGivesWayToTheShippedLevel) {
  struct Case {
    const char* what;
    // Prepares one kind of unusable data directory inside the given folder and returns the path
    // the game is to use.
    std::function<std::string(const test::TempDir&)> dataDir;
    // The first two cases expect the operating system's own error text, the other two the level
    // reader's.
    const char* problem;
  };
  const Case cases[] = {
      {"the data directory is a file",
       [](const test::TempDir& d) {
         d.write("file", "not a folder");
         return d.file("file");
       },
       "Not a directory"},
      {"a path too long", [](const test::TempDir& d) { return d.file(std::string(300, 'x')); },
       "File name too long"},
      {"the override is a folder",
       [](const test::TempDir& d) {
         // Creates the data folder and, inside it, a folder bearing the override's name, so the
         // name exists but cannot be read as a file.
         std::filesystem::create_directories(d.file("data/campaign-1.dat"));
         return d.file("data");
       },
       "not a regular file"},
      {"the override is far too large",
       [](const test::TempDir& d) {
         std::filesystem::create_directory(d.file("data"));
         // One byte over the limit. The spaces would not parse either, but the size has to be the
         // reason reported.
         d.write("data/campaign-1.dat", std::string(kLevelFileMaxBytes + 1, ' '));
         return d.file("data");
       },
       "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the fixture, so it is destroyed after the game that uses a path inside it.
    test::TempDir outer;
    test::GameFixture fixture(c.dataDir(outer));
    auto& game = fixture.startAt(kRoomMainGame, 1);
    game.run(3);
    EXPECT_FALSE(fixture.screen().exists<LevelError>());
    EXPECT_GT(fixture.screen().all<Brick>().size(), 1u) << "level 1 is the shipped one";
    // All three parts must stand in one and the same log line: the file, the reason, and the level
    // played instead.
    bool logged = false;
    for (const std::string& line : game.log().lines())
      logged = logged || (line.find("campaign-1.dat in ") != std::string::npos &&
                          line.find(c.problem) != std::string::npos &&
                          line.find("the game's own level 1 is played") != std::string::npos);
    EXPECT_TRUE(logged);
  }
}

// The editor used to save a player's level as "N.dat" in the data
// directory, where play took it for campaign level N. Such files become My
// levels on start, nothing is deleted, and the campaign plays its own.
TEST(LevelFile, OldEditorSavesBecomeMyLevelsAndTheCampaignStaysAsShipped) {
  // The two texts differ in position and type, so the checks below can tell which file ended up
  // under which name.
  const std::string mine = levelText({brickRecord(80, 246, 0, 255)});
  const std::string taken = levelText({brickRecord(160, 246, 1, 255)});
  test::GameFixture fixture;
  fixture.dir().write("1.dat", mine);
  fixture.dir().write("2.dat", mine);
  fixture.dir().write("my-level-2.dat", taken);
  // Files of other programs that only share the name's shape.
  const std::pair<const char*, std::string> others[] = {
      {"3.dat", "\x01\x02binary"}, {"2024.dat", "year,total\n2024,12\n"}, {"4.dat", "{}"}};
  // All files are written before startAt, because the renaming is done as the game starts.
  for (const auto& [name, text] : others) fixture.dir().write(name, text);
  fixture.startAt(kRoomMainGame, 1);
  for (const auto& [name, text] : others) {
    // A number for a name is not enough: these files hold no level, so they keep both their name
    // and their bytes.
    EXPECT_EQ(fixture.dir().read(name), text) << name;
    EXPECT_FALSE(fixture.dir().exists("my-level-" + std::string(name))) << name;
  }
  EXPECT_FALSE(fixture.dir().exists("1.dat"));
  EXPECT_EQ(fixture.dir().read("my-level-1.dat"), mine);
  // Moving 2.dat would overwrite the player's existing my-level-2.dat, so both files stay as they
  // were.
  EXPECT_EQ(fixture.dir().read("2.dat"), mine) << "a file whose new name is taken stays";
  EXPECT_EQ(fixture.dir().read("my-level-2.dat"), taken);
  // The old 1.dat held a single brick, so more than one shows that it was not what the campaign
  // played.
  EXPECT_GT(fixture.screen().all<Brick>().size(), 1u) << "level 1 is the shipped one";
}

// The count of bricks to win is the shown bricks that can break: hidden
// bricks and the two kinds that never break are left out, once each.
TEST(CreateLevel, HitPointsColoursAndTheCountOfBricksToWin) {
  struct Case {
    const char* name;
    // In "hidden", two of four bricks are hidden, which leaves 2. In "hidden unbreakable", the
    // first of five bricks is both hidden and unbreakable; it is taken off once, giving 4 and not
    // 3.
    double brickCount;
    // Type 0 takes 1 hit and type 1 takes 2, and a hidden brick of either type takes one more.
    // Types 2 and 3 get 9999999, and hiding a type 2 brick adds nothing to that.
    std::vector<double> hp;
    std::vector<std::string> records;
  };
  // clang-format off
  const Case cases[] = {
      {"plain", 3, {1, 2, 1},
       {brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 1, kRed),
        brickRecord(240, 246, 0, kRed)}},
      {"hidden", 2, {2, 3, 1, 2},
       {brickRecord(80, 246, 0, kRed, "HIDE"), brickRecord(160, 246, 1, kRed, "HIDE"),
        brickRecord(240, 246, 0, kRed), brickRecord(320, 246, 1, kRed, "LR")}},
      {"unbreakable", 3, {9999999, 9999999, 1, 1, 2},
       {brickRecord(80, 246, 2, kRed), brickRecord(160, 246, 3, kRed),
        brickRecord(240, 246, 0, kRed), brickRecord(320, 246, 0, kRed),
        brickRecord(400, 246, 1, kRed)}},
      {"hidden unbreakable", 4, {9999999, 1, 1, 2, 2},
       {brickRecord(80, 246, 2, kRed, "HIDE"), brickRecord(160, 246, 0, kRed),
        brickRecord(240, 246, 0, kRed), brickRecord(320, 246, 1, kRed),
        brickRecord(400, 246, 1, kRed)}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayScene scene(c.records);
    EXPECT_EQ(scene.state().brickCount, c.brickCount);
    const auto bricks = scene.bricks();
    // Checked first, since the loop indexes both lists by the same k.
    ASSERT_EQ(bricks.size(), c.hp.size());
    for (std::size_t k = 0; k < bricks.size(); ++k) {
      EXPECT_EQ(bricks[k]->hp, c.hp[k]) << "brick " << k;
      const bool unbreakable = bricks[k]->type == kIndestructible || bricks[k]->type == kPortal;
      // Every record asks for red, yet the two unbreakable kinds come out white: their colour in
      // the file is not used.
      EXPECT_EQ(bricks[k]->col.rgb(), unbreakable ? kWhite : kRed) << "brick " << k;
    }
  }
}

// Returns places in the list, in ascending order, rather than pointers. Places can be compared
// between two builds of the same level, while the brick objects differ.
std::vector<std::size_t> starBricks(const std::vector<Brick*>& bricks) {
  std::vector<std::size_t> stars;
  for (std::size_t k = 0; k < bricks.size(); ++k)
    if (bricks[k]->powerup == PowerUpKind::Star) stars.push_back(k);
  return stars;
}

// Three different breakable bricks hold the stars, drawn afresh at every
// build of the same level.
TEST(CreateLevel, ThreeStarBricksNeverUnbreakableAndDrawnAfreshEachBuild) {
  std::vector<std::string> records;
  for (int i = 0; i < 10; ++i) {
    // The upper row repeats types 2, 3, 0, so only i = 2, 5 and 8 can break there. The lower row
    // alternates types 0 and 1 and can break throughout, which makes 13 breakable bricks out of
    // 20.
    const int type = i % 3 == 0 ? 2 : i % 3 == 1 ? 3 : 0;
    records.push_back(brickRecord(80 + 80 * i, 246, type, kRed, i == 5 ? "HIDE" : ""));
    records.push_back(brickRecord(80 + 80 * i, 286, i % 2, kRed, i == 4 ? "LR" : ""));
  }
  PlayScene scene(records);
  std::set<std::vector<std::size_t>> choices;
  for (int build = 0; build < 12; ++build) {
    // The scene's constructor has already built the level once, so the first round examines that
    // build.
    if (build > 0) createLevel(scene.screen());
    const auto bricks = scene.bricks();
    const auto stars = starBricks(bricks);
    // Still three after a rebuild: stars of the earlier build must not add up with the new ones.
    ASSERT_EQ(stars.size(), 3u);
    for (std::size_t k : stars) {
      EXPECT_NE(bricks[k]->type, kIndestructible);
      EXPECT_NE(bricks[k]->type, kPortal);
    }
    choices.insert(stars);
  }
  // Three out of 13 bricks allow up to 286 choices, so twelve builds rarely repeat one. Asking for
  // more than 6 different ones leaves room for chance repeats but fails if the choice is fixed.
  EXPECT_GT(choices.size(), 6u);
}

TEST(CreateLevel, WithFewerThanThreeBreakableBricksEachHoldsAStar) {
  PlayScene scene({brickRecord(80, 246, 2, 0), brickRecord(160, 246, 0, kRed),
                   brickRecord(240, 246, 3, 0), brickRecord(320, 246, 1, kRed, "HIDE")});
  // Types 2 and 3 stand at places 0 and 2, leaving 1 and 3, so only two stars are given out. The
  // brick at 3 is hidden, and a hidden brick may hold a star.
  EXPECT_EQ(starBricks(scene.bricks()), (std::vector<std::size_t>{1, 3}));
}

TEST(CreateLevel, LevelSixtyFiveBuildsTheFileOfLevelOne) {
  PlayScene scene({brickRecord(80, 246, 0, kRed), brickRecord(160, 246, 0, kRed),
                   brickRecord(240, 246, 0, kRed), brickRecord(320, 246, 0, kRed)});
  scene.state().levelNum = 65;
  // The result is false when the level could be built.
  EXPECT_FALSE(createLevel(scene.screen()));
  // Four and not eight: building again replaces the bricks of the level already in play.
  EXPECT_EQ(scene.bricks().size(), 4u);
  EXPECT_EQ(scene.state().brickCount, 4);
}

// A level that cannot be played says so, names the file and the problem,
// leaves nothing in play, saves nothing, and a tap goes back to the title.
TEST(LevelError, ABadLevelFileIsShownAndATapLeadsBackToTheTitle) {
  struct Case {
    const char* name;
    // Runs before the game starts, so the bad file is in place when level 1 is read.
    std::function<void(test::GameFixture&)> setUp;
    const char* problem;
  };
  const Case cases[] = {
      {"not JSON",
       [](test::GameFixture& f) { f.dir().write("campaign-1.dat", "bricks: 80 246 0"); },
       "campaign-1.dat: it is not valid JSON"},
      {"bad effect",
       [](test::GameFixture& f) {
         // The file is well-formed JSON and only the effect code is unknown. Unlike an override
         // that cannot be read at all, one that can be read but is wrong is reported, not replaced
         // by the shipped level.
         f.dir().write("campaign-1.dat", levelText({brickRecord(80, 246, 0, kRed, "SPIN")}));
       },
       "campaign-1.dat: brick 1 has an effect"},
      {"bricks not a list",
       [](test::GameFixture& f) { f.dir().write("campaign-1.dat", "{\"bricks\":{\"x\":80}}"); },
       "campaign-1.dat: its \"bricks\" entry is not a list"},
      {"a brick far outside",
       [](test::GameFixture& f) {
         f.dir().write("campaign-1.dat", levelText({brickRecord(2147483648.0, 246, 0, kRed)}));
       },
       "campaign-1.dat: brick 1 lies outside the room"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::GameFixture fixture;
    c.setUp(fixture);
    auto& game = fixture.startAt(kRoomMainGame, 1);
    game.run(3);
    const LevelError* shown = fixture.screen().first<LevelError>();
    ASSERT_NE(shown, nullptr);
    const std::string expected = std::string("Level 1 could not be loaded: ") + c.problem;
    // rfind with position 0 matches only at the start, so the message must begin with the expected
    // text but may go on after it.
    EXPECT_EQ(shown->message.rfind(expected, 0), 0u) << shown->message;
    bool logged = false;
    for (const std::string& line : game.log().lines())
      logged = logged || line.find(shown->message) != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(fixture.screen().exists<Ball>());
    EXPECT_FALSE(game.canvas().textCalls("This level cannot be played").empty());
    // The heads-up display is not drawn either, so no score appears behind the error.
    EXPECT_TRUE(game.canvas().textCalls("Score 00000000").empty());
    EXPECT_FALSE(fixture.dir().exists("stars"));
    EXPECT_FALSE(fixture.dir().exists("data002"));

    game.tap(480, 800);
    EXPECT_EQ(fixture.screen().name(), kRoomIntro);
  }
}

TEST(LevelError, AMissingLevelFileIsShownAndTheBackKeyLeadsBackToTheTitle) {
  // Assets with every level file missing.
  test::TempDir assets;
  // Links every asset folder the game needs except "levels", so the game starts normally and only
  // the level file is absent.
  for (const char* folder : {"images", "fonts", "config", "sounds", "music"})
    ASSERT_EQ(::symlink((std::string(BRICKFALL_TEST_ASSETS) + "/" + folder).c_str(),
                        assets.file(folder).c_str()),
              0);
  test::GameFixture fixture;
  // Has to be set before startAt, which starts the game with these options.
  fixture.options.assetsDir = assets.path();
  auto& game = fixture.startAt(kRoomMainGame, 12);
  game.step();
  const LevelError* shown = fixture.screen().first<LevelError>();
  ASSERT_NE(shown, nullptr);
  // The whole message is compared. It names the shipped file, 12.dat, not the campaign-12.dat an
  // override would use.
  EXPECT_EQ(shown->message, "Level 12 could not be loaded: 12.dat was not found");
  game.key("back");
  // The key press needs a step to take effect before the room is checked.
  game.step();
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
}

}  // namespace
}  // namespace bf
