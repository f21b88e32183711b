// The editor under a finger, driven by a headless script as on a phone: the
// brick being placed or dragged stands above the finger and lands where it
// was shown; the chosen palette cell shows its name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/game_hooks.hpp"
#include "editor/palette_tools.hpp"
#include "platform/headless/headless_runner.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

using nlohmann::json;
using test::readFile;
using test::TempDir;

class FingerScript : public testing::Test {
 protected:
  void SetUp() override {
    std::string script =
        readFile(std::string(BRICKFALL_TEST_SOURCE_DIR) + "/tests/editor/finger.script");
    for (std::size_t at; (at = script.find("@OUT@")) != std::string::npos;)
      script.replace(at, 5, out.path());
    out.write("finger.script", script);
    HeadlessOptions options;
    options.dataDir = data.path();
    options.assetsDir = BRICKFALL_TEST_ASSETS;
    options.device = DeviceKind::Android;
    options.scriptPath = out.file("finger.script");
    ASSERT_EQ(runHeadless(options, makeGameHooks()), 0);
  }

  json dump(const std::string& name) { return json::parse(readFile(out.file(name + ".json"))); }
  static json only(const json& frame, const std::string& kind) {
    json found = json::array();
    for (const json& e : frame["entities"])
      if (e["kind"] == kind) found.push_back(e);
    return found;
  }
  static json control(const json& frame) { return only(frame, "obj_editor_control").at(0); }
  static bool under(const json& brick, double fx, double fy) {
    const double x = brick["x"], y = brick["y"];
    return fx >= x && fx < x + 80 && fy >= y && fy < y + 40;
  }

  TempDir data, out;
};

TEST_F(FingerScript, BricksLandWhereShownAboveTheFingerAndTheToolIsNamed) {
  EXPECT_EQ(control(dump("chosen"))["toolName"], toolName(1));

  // Shown while the finger is down, centred over it and clear of it.
  const json placing = control(dump("placing"));
  ASSERT_EQ(placing["placingShown"], 1);
  EXPECT_EQ(placing["toolName"], "") << "the name hides nothing while a brick is carried";
  const double shownX = placing["placingX"], shownY = placing["placingY"];
  EXPECT_EQ(shownX, 480);
  EXPECT_LE(shownY + 40, 712 - 60) << "the brick's bottom edge stands above the fingertip";
  EXPECT_TRUE(only(dump("placing"), "obj_editor_brick").empty()) << "nothing lands before the lift";

  const json placed = only(dump("placed"), "obj_editor_brick");
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0]["x"], shownX);
  EXPECT_EQ(placed[0]["y"], shownY);
  EXPECT_EQ(placed[0]["index"], 1);
  EXPECT_FALSE(under(placed[0], 520, 712));

  // A tap on the brick leaves it where it is and places no other.
  const json tapped = only(dump("tapped"), "obj_editor_brick");
  ASSERT_EQ(tapped.size(), 1u);
  EXPECT_EQ(tapped[0]["x"], shownX);
  EXPECT_EQ(tapped[0]["y"], shownY);

  // Dragged with the finger over the palette: the brick stands above the
  // finger, the tool stays, and the lift leaves the brick where it stood.
  const json dragging = dump("dragging");
  const json held = only(dragging, "obj_editor_brick").at(0);
  EXPECT_EQ(held["lifted"], 1);
  EXPECT_EQ(dragging["state"]["brickIndex"], 1);
  EXPECT_FALSE(under(held, 600, 1300));
  const json dropped = only(dump("dragged"), "obj_editor_brick");
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0]["x"], held["x"]);
  EXPECT_EQ(dropped[0]["y"], held["y"]);
  EXPECT_EQ(dropped[0]["x"], 560);
  EXPECT_EQ(dropped[0]["y"], 1166);
  EXPECT_EQ(dropped[0]["lifted"], 0);

  const json kept = only(dump("not_shifted"), "obj_editor_brick");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]["y"], 1166) << "a carried brick let go on a button works nothing";

  EXPECT_EQ(control(dump("later"))["toolName"], "") << "the name goes after a while";
}

}  // namespace
}  // namespace bf
