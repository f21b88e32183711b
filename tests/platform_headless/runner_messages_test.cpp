// What the headless runner says when it cannot do what it was asked.
#include <gtest/gtest.h>

#include "app/game_hooks.hpp"
#include "platform/headless/headless_runner.hpp"
#include "platform/headless/script.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

using test::TempDir;

// Runs the script without drawing and returns the runner's exit code; what it wrote to stderr
// replaces whatever `errors` held.
int runWithScript(const TempDir& data, const std::string& script, std::string& errors) {
  HeadlessOptions options;
  options.dataDir = data.path();
  options.assetsDir = BRICKFALL_TEST_ASSETS;
  options.scriptPath = script;
  options.draw = false;
  // Capturing starts just before the run and is ended right after it, as googletest allows one
  // stderr capture at a time.
  testing::internal::CaptureStderr();
  const int rc = runHeadless(options, makeGameHooks());
  errors = testing::internal::GetCapturedStderr();
  return rc;
}

TEST(HeadlessRunner, AScriptThatIsAFolderOrMissingIsAnError) {
  const TempDir data, scripts;
  std::string errors;
  EXPECT_EQ(runWithScript(data, scripts.path(), errors), 2);
  EXPECT_NE(errors.find("cannot read the script " + scripts.path() + " (it is not a regular file)"),
            std::string::npos)
      << errors;
  EXPECT_EQ(runWithScript(data, scripts.file("none.script"), errors), 2);
  EXPECT_NE(errors.find("there is no such file"), std::string::npos) << errors;
}

TEST(HeadlessRunner, AnUnknownCommandIsEchoedOnOneShortLine) {
  struct Case {
    std::string line, shown;
  };
  const std::string longWord(300, 'x');
  // A word is shown up to the first control character or 40 bytes, with dots where something was
  // cut: 300 x's become 40. In the last case 39 y's and a character of two bytes make 41, so the
  // cut falls back to 39.
  const Case cases[] = {
      {"jump 3", "line 2: 'jump' is not a command"},
      {"wat\rwait 3", "line 2: 'wat...' is not a command"},
      {"no\fpe", "line 2: 'no...' is not a command"},
      {longWord, "line 2: '" + std::string(40, 'x') + "...' is not a command"},
      // Cut before a character of two bytes, not through it.
      {std::string(39, 'y') + "\xc3\xa9zz", "line 2: '" + std::string(39, 'y') + "...' is not"},
  };
  for (const Case& c : cases) {
    const ParsedScript script = parseScript("wait 1\n" + c.line + "\n");
    ASSERT_TRUE(script.error) << c.line;
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // message begins.
    EXPECT_EQ(script.error->message.rfind(c.shown, 0), 0u) << script.error->message;
    EXPECT_EQ(script.error->message.find_first_of("\r\n\f"), std::string::npos);
  }
}

}  // namespace
}  // namespace bf

namespace bf {
namespace {

// --replay plays a replay file to its end and says how it ended; one that
// cannot play is an error.
TEST(HeadlessRunner, AReplayFilePlaysToItsEndOrIsRefused) {
  const std::string file =
      std::string(BRICKFALL_TEST_SOURCE_DIR) + "/tests/fuzz/corpus/replay/short-won-run";
  struct Case {
    const char* level;  // campaign level 1 in the data directory
    std::string replay;
    int rc;
    const char* said;
  };
  // The same replay is played against two levels: the second lacks the last five values of the
  // first, which is enough to refuse it. The third stops at reading the replay, so it needs no
  // level file.
  const Case cases[] = {
      {R"({"bricks":[440,600,0,255,"",200,400,1,65280,""]})", file, 0, "it ended as it was played"},
      {R"({"bricks":[440,600,0,255,""]})", file, 2, "Campaign level 1 has changed"},
      {"", "/nowhere/run.bfr", 2, "cannot read the replay /nowhere/run.bfr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    const TempDir data;
    if (*c.level != '\0') data.write("campaign-1.dat", c.level);
    HeadlessOptions options;
    options.dataDir = data.path();
    options.assetsDir = BRICKFALL_TEST_ASSETS;
    options.replay = c.replay;
    options.draw = false;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHeadless(options, makeGameHooks()), c.rc);
    // The two streams are joined, so a case matches whichever one its message was written to.
    const std::string said =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace bf
