// Runs every file of the fuzzing corpora through the fuzzers' checks, so
// that what the fuzzers once found stays fixed in every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/fuzz_checks.hpp"

namespace bf::fuzz {
namespace {

using Check = void (*)(const std::uint8_t*, std::size_t);

// Reads each entry directly inside the corpus directory, without descending into subdirectories,
// and hands its bytes to the check in this process. A directory that does not exist makes the
// iterator throw, which fails the test.
void replay(const std::string& corpus, Check check) {
  const std::filesystem::path dir =
      std::filesystem::path(BRICKFALL_TEST_SOURCE_DIR) / "tests/fuzz/corpus" / corpus;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // Binary mode keeps line endings and other bytes exactly as stored on platforms that would
    // translate them.
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    SCOPED_TRACE(entry.path().string());
    check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++files;
  }
  // Without this, a corpus directory with nothing in it would pass having checked nothing.
  EXPECT_GT(files, 0) << "empty corpus " << dir;
}

TEST(FuzzCorpusTest, LevelFiles) {
  replay("level", checkLevelReader);
}
TEST(FuzzCorpusTest, StarsFiles) {
  replay("stars", checkStarsReader);
}
TEST(FuzzCorpusTest, SettingsFiles) {
  replay("settings", checkSettingsReader);
}
TEST(FuzzCorpusTest, SavedProgress) {
  replay("progress", checkSavedProgress);
}
TEST(FuzzCorpusTest, MyLevelResults) {
  replay("mylevels", checkMyLevelResults);
}
TEST(FuzzCorpusTest, EditorRoundTrips) {
  replay("editor", checkEditorRoundTrip);
}
TEST(FuzzCorpusTest, ShareCodes) {
  replay("share", checkShareCode);
}
TEST(FuzzCorpusTest, Replays) {
  replay("replay", checkReplay);
}
TEST(FuzzCorpusTest, Scripts) {
  replay("script", checkScriptReader);
}

}  // namespace
}  // namespace bf::fuzz
