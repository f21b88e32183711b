// The editor driven by a headless script, and the saved level then played.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_hooks.hpp"
#include "play/brick.hpp"
#include "shell/screens.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

using test::GameFixture;
using test::readFile;
using test::TempDir;

// The script with its output folder filled in, written beside its output.
std::string prepareScript(const TempDir& out) {
  std::string script =
      readFile(std::string(BRICKFALL_TEST_SOURCE_DIR) + "/tests/editor/paint_save_load.script");
  // Each search starts again at the front of the script, so the loop ends only while the output
  // path does not itself hold the token; 5 is the token's length.
  for (std::size_t at; (at = script.find("@OUT@")) != std::string::npos;)
    script.replace(at, 5, out.path());
  out.write("paint_save_load.script", script);
  return out.file("paint_save_load.script");
}

// Five values to a brick, in the order x, y, index, col, effect: 25 values for five bricks. The
// file is compared as text, so spacing, key order and brick order all count.
const char* const kSavedLevel =
    "{\"bricks\":[80,246,0,16776960,\"\",240,246,0,16776960,\"\",400,246,0,16776960,\"\","
    "400,646,1,15132160,\"UD\",800,1206,3,15132160,\"\"]}";

TEST(EditorScript, APaintedLayoutSavedAsMyLevel5LeavesCampaignLevel5AsShipped) {
  // The game's saves go to one folder, the script and its dumps to the other.
  TempDir data, out;
  HeadlessOptions options;
  options.dataDir = data.path();
  options.assetsDir = BRICKFALL_TEST_ASSETS;
  options.scriptPath = prepareScript(out);
  ASSERT_EQ(runHeadless(options, makeGameHooks()), 0);

  EXPECT_EQ(data.read("my-level-5.dat"), kSavedLevel);
  const auto dump = nlohmann::json::parse(readFile(out.file("loaded.json")));
  EXPECT_EQ(dump["screen"], kRoomEditor);
  EXPECT_EQ(dump["state"]["levelNum"], 5);
  // The dumped bricks are flattened into the same five-value runs as the saved text, so this
  // passes only if loading kept their order as well as their fields.
  nlohmann::json bricks = nlohmann::json::array();
  for (const auto& e : dump["entities"]) {
    if (e["kind"] == "obj_editor_control") {
      EXPECT_DOUBLE_EQ(e["levelDiffScore"].get<double>(), 1975.1);
    }
    if (e["kind"] != "obj_editor_brick") continue;
    for (const char* field : {"x", "y", "index", "col", "effect"}) bricks.push_back(e[field]);
  }
  EXPECT_EQ(bricks, nlohmann::json::parse(kSavedLevel)["bricks"]);
  // The save has a name of its own; a 5.dat in the data directory would mean that it had taken the
  // campaign level's name.
  EXPECT_FALSE(data.exists("5.dat"));
  int undone = 0;
  const auto undoneDump = nlohmann::json::parse(readFile(out.file("undone.json")));
  for (const auto& e : undoneDump["entities"]) undone += e["kind"] == "obj_editor_brick" ? 1 : 0;
  // One brick fewer than the five that were loaded.
  EXPECT_EQ(undone, 4);
  EXPECT_FALSE(std::ifstream(out.file("painted.png")).fail());

  // Played from the same data directory, campaign level 5 is the shipped one.
  GameFixture play(data.path());
  play.start(5);
  play.runUntilScreen(kRoomMainGame);
  std::ifstream shipped(std::string(BRICKFALL_TEST_ASSETS) + "/levels/5.dat");
  std::string line;
  std::getline(shipped, line);
  // The shipped list is flat too, so its length divided by 5 is the number of bricks the play
  // screen must hold.
  EXPECT_EQ(play.screen().all<Brick>().size(), nlohmann::json::parse(line)["bricks"].size() / 5);
}

}  // namespace
}  // namespace bf
