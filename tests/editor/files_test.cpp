// Loading and saving level files: My levels apart from the campaign, copies
// of campaign levels, byte-exact round trips, and answers that are no level
// number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "editor/button_load.hpp"
#include "editor/button_save.hpp"
#include "editor/editor_l.hpp"
#include "editor/editor_u.hpp"
#include "editor/level_number.hpp"
#include "editor/palette_tools.hpp"
#include "tests/editor/editor_scene.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

namespace fs = std::filesystem;
using test::EditorScene;
using test::TempDir;

// The build's assets without the shipped levels.
class AssetsWithoutLevels {
 public:
  // Links the asset folders except levels into a temporary directory, so a campaign file such as
  // levels/7.dat cannot be found there.
  AssetsWithoutLevels() {
    for (const char* folder : {"images", "fonts", "config", "sounds", "music"}) {
      const fs::path from = fs::path(BRICKFALL_TEST_ASSETS) / folder;
      if (fs::exists(from)) fs::create_directory_symlink(from, fs::path(dir.path()) / folder);
    }
  }
  const std::string& path() const { return dir.path(); }

 private:
  TempDir dir;
};

// Collects bare names only, so comparing two sets shows files added or removed but not a file
// whose contents changed.
std::set<std::string> filesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

std::string firstLineOf(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

TEST(EditorFiles, LoadingALevelWithNoFileChangesNothing) {
  AssetsWithoutLevels noLevels;
  struct Case {
    std::string assets, answer, shown;
  };
  // Three refusals: a My level without a file, a campaign number in range whose file is absent,
  // and c65, one past the last campaign level. An empty assets path keeps the build's own assets.
  const Case cases[] = {{"", "7", "My level 7 does not exist"},
                        {noLevels.path(), "c7", "7.dat was not found"},
                        {"", "c65", "Campaign levels are c1 to c64"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    EditorScene scene(c.assets);
    // One brick gives the grid a layout and a score of 12.3, so a failed load that cleared or
    // rescored it would show.
    scene.tap(405, 250);
    ASSERT_DOUBLE_EQ(scene.control().levelDiffScore, 12.3);
    scene.load(c.answer);
    EXPECT_EQ(scene.bricks().size(), 1u);
    EXPECT_EQ(scene.state().levelNum, 1);
    EXPECT_TRUE(scene.drew("Lvl 1"));
    EXPECT_TRUE(scene.drew(c.shown));
    EXPECT_DOUBLE_EQ(scene.control().levelDiffScore, 12.3);
    EXPECT_EQ(scene.game().prompt().captions(), std::vector<std::string>{kLoadCaption});
  }
}

TEST(EditorFiles, ASavedLayoutLoadsBackAndSavesAgainByteForByte) {
  EditorScene scene;
  scene.tap(95, 250);
  scene.chooseTool(1);
  scene.tap(405, 650);
  scene.chooseTool(kToolDarken);
  scene.tap(405, 650);
  scene.chooseTool(3);
  scene.tap(805, 1225);
  scene.chooseTool(kToolHidden);
  scene.tap(805, 1225);
  scene.chooseTool(kToolSideways);
  scene.tap(95, 250);
  scene.save("5");
  const std::string saved = scene.fixture.dir().read("my-level-5.dat");
  // Five values per brick: x, y, type, colour, effect. White 16777215 is 255 in each channel, and
  // darkening takes it to 230, or 230 * 65793 = 15132390. The third brick, painted after that,
  // carries the darkened colour too.
  EXPECT_EQ(saved,
            "{\"bricks\":[80,246,0,16777215,\"LR\",400,646,1,15132390,\"\","
            "800,1206,3,15132390,\"HIDE\"]}");
  EXPECT_EQ(scene.state().levelNum, 5) << "the level shown is the one saved";
  EXPECT_TRUE(scene.drew("Lvl 5"));
  const double score = scene.control().levelDiffScore;

  // Emptied first, so the three bricks found next can only have come from the file.
  scene.control().clearBricks();
  scene.load("5");
  ASSERT_EQ(scene.bricks().size(), 3u);
  EXPECT_EQ(effectCode(scene.bricks()[2]->effect), "HIDE");
  EXPECT_EQ(scene.bricks()[2]->index, 3);
  EXPECT_DOUBLE_EQ(scene.control().levelDiffScore, score);
  EXPECT_TRUE(scene.drew("Lvl 5"));
  // Saved under another number, so the comparison reads a newly written file and not the one from
  // the first save.
  scene.save("6");
  EXPECT_EQ(scene.fixture.dir().read("my-level-6.dat"), saved);
  EXPECT_EQ(scene.game().prompt().captions(),
            (std::vector<std::string>{kSaveCaption, kLoadCaption, kSaveCaption}));
}

TEST(EditorFiles, BricksOutsideTheFieldKeepTheirPlacesInTheFile) {
  EditorScene scene;
  // The first brick ends at x 40 and y 246, left of and above the field that starts at (80, 246).
  // Loading must neither drop it nor move it, or the second file would differ.
  const std::string file = "{\"bricks\":[-40,206,0,16777215,\"\",80,246,1,255,\"\"]}";
  scene.fixture.dir().write("my-level-12.dat", file);
  scene.load("12");
  ASSERT_EQ(scene.bricks().size(), 2u);
  scene.save("13");
  EXPECT_EQ(scene.fixture.dir().read("my-level-13.dat"), file);
}

TEST(EditorFiles, AnEmptyGridIsNotSaved) {
  EditorScene scene;
  const std::set<std::string> before = filesIn(scene.fixture.dataDir());
  // The answer stays unused: the empty grid is refused before the prompt opens, which is why no
  // caption is recorded.
  scene.save("9999");
  EXPECT_EQ(filesIn(scene.fixture.dataDir()), before);
  EXPECT_TRUE(scene.game().prompt().captions().empty());
  EXPECT_TRUE(scene.drew("Nothing to save: the grid is empty"));
}

// Opening the editor, loading level 1 and saving with the answers offered
// used to replace campaign level 1 for good. Now the copy becomes the first
// free level of My levels and the campaign is never written.
TEST(EditorFiles, ACampaignLevelOpensAsACopyAndTheCampaignIsNeverWritten) {
  const std::string shipped = firstLineOf(std::string(BRICKFALL_TEST_ASSETS) + "/levels/1.dat");
  ASSERT_FALSE(shipped.empty());
  EditorScene scene;
  // Takes number 1, so the first free number offered for the copy is 2. Its single brick has
  // colour 255, which later tells this level from campaign level 1.
  scene.fixture.dir().write("my-level-1.dat", "{\"bricks\":[80,246,0,255,\"\"]}");
  scene.game().prompt().queueDefault();
  scene.tapButton(ButtonLoad::kKind);
  EXPECT_EQ(scene.game().prompt().defaults().back(), "c1");
  EXPECT_TRUE(scene.drew("A copy of campaign level 1"));
  EXPECT_EQ(nlohmann::json::parse(scene.control().layoutText()), nlohmann::json::parse(shipped));
  scene.game().prompt().queueDefault();
  scene.tapButton(ButtonSave::kKind);
  EXPECT_EQ(scene.game().prompt().defaults().back(), "2") << "the first free number";
  EXPECT_EQ(nlohmann::json::parse(scene.fixture.dir().read("my-level-2.dat")),
            nlohmann::json::parse(shipped));
  EXPECT_EQ(filesIn(scene.fixture.dataDir()).count("1.dat"), 0u);
  EXPECT_EQ(filesIn(scene.fixture.dataDir()).count("campaign-1.dat"), 0u);
  EXPECT_TRUE(scene.drew("Lvl 2"));

  scene.control().clearBricks();
  // A bare number means My levels, while c1 meant the campaign.
  scene.load("1");
  ASSERT_EQ(scene.bricks().size(), 1u);
  EXPECT_EQ(scene.bricks()[0]->col.rgb(), 255);
  EXPECT_TRUE(scene.drew("Lvl 1"));
}

TEST(EditorFiles, UnreadableRecordsAreLeftOutAndOtherFilesGiveNoBricks) {
  struct Case {
    const char* file;
    std::vector<double> xs;  // the bricks loaded, by x
  };
  // In the first case only the middle record goes, for its text type, so x 80 and 240 remain. The
  // second loses all three: type 9, effect XY and type 0.5 are each refused. The third breaks off
  // after three of five values, and the remaining cases give no records under bricks.
  const Case cases[] = {
      {"{\"bricks\":[80,246,0,255,\"\",160,246,\"one\",255,\"\",240,246,1,255,\"\"]}", {80, 240}},
      {"{\"bricks\":[80,246,9,255,\"\",160,246,0,255,\"XY\",240,246,0.5,255,\"\"]}", {}},
      {"{\"bricks\":[80,246,0,255,\"\",160,246,0]}", {80}},
      {"{\"bricks\":[]}", {}},
      {"{\"bricks\":\"none\"}", {}},
      {"{\"stones\":[80,246,0,255,\"\"]}", {}},
      {"[80,246,0,255,\"\"]", {}},
      {"not a level", {}},
      {"", {}},
  };
  EditorScene scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A brick is on the grid before each load, so an empty result shows that the load replaced the
    // layout.
    scene.put(400, 646, 0, kWhite);
    scene.fixture.dir().write("my-level-20.dat", c.file);
    scene.load("20");
    std::vector<double> xs;
    for (const EditorBrick* b : scene.bricks()) xs.push_back(b->x);
    EXPECT_EQ(xs, c.xs);
  }
}

TEST(EditorFiles, AnswersThatAreNoLevelNumberLoadAndSaveNothing) {
  // 0 and 10000 are refused as numbers; 5a, 5.0 and the 5 after a space show that the whole answer
  // must be a level number, not just its start or end; the rest are paths, plain text, a negative
  // and nothing.
  const char* const answers[] = {"../x", "/tmp/x", "5a", "0", "10000", "", " 5", "-3", "5.0", "x"};
  // Noted beforehand, since an x already in /tmp would otherwise count as a file written by the
  // save.
  const bool tmpHadX = fs::exists("/tmp/x.dat") || fs::exists("/tmp/x");
  for (const char* answer : answers) {
    SCOPED_TRACE(testing::Message() << "\"" << answer << "\"");
    EditorScene scene;
    // Without a brick the save would be refused for its empty grid and the answer would never be
    // looked at.
    scene.tap(405, 450);
    const std::set<std::string> before = filesIn(scene.fixture.dataDir());
    scene.save(answer);
    EXPECT_EQ(filesIn(scene.fixture.dataDir()), before);
    EXPECT_FALSE(fs::exists(fs::path(scene.fixture.dataDir()).parent_path() / "x.dat"));
    if (!tmpHadX) {
      EXPECT_FALSE(fs::exists("/tmp/x.dat") || fs::exists("/tmp/x"));
    }
    EXPECT_TRUE(scene.drew(kLevelNumbersOnly));

    scene.load(answer);
    EXPECT_EQ(scene.bricks().size(), 1u);
    EXPECT_EQ(scene.state().levelNum, 1);
    EXPECT_TRUE(scene.drew(kLevelNumbersOnly));
  }
}

TEST(EditorFiles, TheMessageGoesAfterAFewSeconds) {
  EditorScene scene;
  scene.load("../x");
  EXPECT_TRUE(scene.drew(kLevelNumbersOnly));
  scene.game().run(200);
  EXPECT_FALSE(scene.drew(kLevelNumbersOnly));
}

TEST(EditorFiles, ACancelledPromptLeavesEverythingAsItWas) {
  EditorScene scene;
  scene.tap(405, 450);
  const std::set<std::string> before = filesIn(scene.fixture.dataDir());
  scene.tapButton(ButtonSave::kKind);  // no answer queued: the prompt is cancelled
  scene.tapButton(ButtonLoad::kKind);
  EXPECT_EQ(filesIn(scene.fixture.dataDir()), before);
  EXPECT_EQ(scene.bricks().size(), 1u);
  EXPECT_EQ(scene.state().levelNum, 1);
  EXPECT_EQ(scene.game().prompt().captions(),
            (std::vector<std::string>{kSaveCaption, kLoadCaption}));
}

TEST(EditorFiles, AButtonHeldDownAsksOnce) {
  EditorScene scene;
  const Rect b = scene.screen().first<ButtonLoad>()->box();
  // Thirty frames with the pointer down count as one press. No answer is queued, so the prompt is
  // cancelled, yet its caption is still recorded and can be counted.
  scene.game().press(b.left + 10, b.top + 10);
  scene.game().run(30);
  scene.game().release(b.left + 10, b.top + 10);
  scene.game().step();
  EXPECT_EQ(scene.game().prompt().captions().size(), 1u);
  scene.tapButton(ButtonLoad::kKind);
  EXPECT_EQ(scene.game().prompt().captions().size(), 2u);
}

}  // namespace
}  // namespace bf

namespace bf {
namespace {

// A My level cut short by a crash used to open as an empty grid without a
// word, and the next save with the offered answer wrote over it.
TEST(EditorFiles, ADamagedMyLevelSaysSoAndIsKeptAsideBeforeItIsSavedOver) {
  // The third record ends inside its second value, leaving two whole records to read.
  const std::string cut = "{\"bricks\":[80,246,0,255,\"\",240,246,1,65280,\"\",400,2";
  EditorScene scene;
  scene.fixture.dir().write("my-level-3.dat", cut);
  scene.load("3");
  EXPECT_EQ(scene.bricks().size(), 2u) << "the bricks before the cut are kept";
  EXPECT_TRUE(scene.drew("my-level-3.dat is damaged: 2 bricks could be read"));

  // The offered answer is the open level: the player is asked first.
  scene.game().prompt().queueDefault();
  scene.game().prompt().queueAnswer("no");
  scene.tapButton(ButtonSave::kKind);
  // One caption for the load, one for the save's level number and one for the confirmation.
  ASSERT_EQ(scene.game().prompt().captions().size(), 3u);
  EXPECT_EQ(scene.game().prompt().captions()[2],
            "My level 3 is damaged: replace it (the file is kept aside)?");
  EXPECT_EQ(scene.fixture.dir().read("my-level-3.dat"), cut);
  EXPECT_FALSE(scene.fixture.dir().exists("my-level-3.dat.bad"));

  // A yes keeps the damaged file aside under the first free name.
  scene.fixture.dir().write("my-level-3.dat.bad", "older");
  // The .bad name is taken by now, so the damaged text has to go to .bad.1 and the older copy must
  // survive.
  scene.game().prompt().queueDefault();
  scene.game().prompt().queueAnswer("yes");
  scene.tapButton(ButtonSave::kKind);
  EXPECT_EQ(scene.fixture.dir().read("my-level-3.dat.bad"), "older");
  EXPECT_EQ(scene.fixture.dir().read("my-level-3.dat.bad.1"), cut);
  EXPECT_EQ(scene.fixture.dir().read("my-level-3.dat"),
            "{\"bricks\":[80,246,0,255,\"\",240,246,1,65280,\"\"]}");
  // Now whole again: saving it once more asks nothing.
  scene.save("3");
  EXPECT_EQ(scene.game().prompt().captions().back(), kSaveCaption);
  // Three captions from before, two from the confirmed save and one from this last one: a further
  // confirmation would make seven.
  EXPECT_EQ(scene.game().prompt().captions().size(), 6u);
}

TEST(EditorFiles, WhatIsNotALevelFileOpensEmptyAndSaysItIsDamaged) {
  // An empty file, bytes that are not text, brackets left open, and valid JSON whose bricks is no
  // list.
  for (const char* text : {"", "\x01\x02\xff", "[[[[", "{\"bricks\":\"none\"}"}) {
    SCOPED_TRACE(text);
    EditorScene scene;
    scene.fixture.dir().write("my-level-4.dat", text);
    scene.load("4");
    EXPECT_TRUE(scene.bricks().empty());
    EXPECT_TRUE(scene.drew("my-level-4.dat is damaged: 0 bricks could be read"));
  }
}

}  // namespace
}  // namespace bf
