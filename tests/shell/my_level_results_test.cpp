// The results of My levels are progress too: a file that cannot be read is
// never written over, and a damaged one is kept aside first.
#include "shell/my_level_results.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "shell/save.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/refused_writes.hpp"

namespace bf {
namespace {

namespace fs = std::filesystem;

// The services belong to the running game, so the fixture must have been started first: before
// start() there is no game for game() to refer to.
Services& servicesOf(test::GameFixture& fixture) {
  return fixture.game().runtime().services();
}

TEST(MyLevelResultsTest, WinsMergeWithoutLoweringWhatIsStored) {
  test::GameFixture fixture;
  fixture.start();
  recordMyLevelResult(servicesOf(fixture), fixture.state(), 5, {2, 1200});
  // The second win is worse in stars and better in score, so each field has to keep its own
  // maximum: stars stay at 2 from the first win, while the score rises from 1200 to 1500.
  // Replacing the whole record, or refusing it whole, would fail one of the two checks.
  recordMyLevelResult(servicesOf(fixture), fixture.state(), 5, {1, 1500});
  const MyLevelResult stored = myLevelResult(servicesOf(fixture), fixture.state(), 5);
  EXPECT_EQ(stored.stars, 2);
  EXPECT_EQ(stored.score, 1500);
}

TEST(MyLevelResultsTest, UnreadableFileIsLeftAsItIsAndDamagedOneKeptAside) {
  const std::string path = kMyLevelResultsFile;
  {
    SCOPED_TRACE("a folder");
    test::GameFixture fixture;
    // A folder under the file's name cannot be read as a file, not even by root, whom file modes
    // would not stop.
    fs::create_directory(fixture.dir().file(path));
    fixture.start();
    recordMyLevelResult(servicesOf(fixture), fixture.state(), 5, {2, 1200});
    EXPECT_TRUE(fs::is_directory(fixture.dir().file(path)));
  }
  {
    SCOPED_TRACE("too large");
    test::GameFixture fixture;
    // The entry itself is well formed and trailing spaces are legal JSON, so only the length, a
    // little over 2,097,152 bytes, can make this file count as damaged.
    const std::string big = "{\"5\":{\"stars\":3,\"score\":9}}" + std::string(2 << 20, ' ');
    fixture.dir().write(path, big);
    fixture.start();
    recordMyLevelResult(servicesOf(fixture), fixture.state(), 5, {2, 1200});
    EXPECT_EQ(fixture.dir().read(path + ".bad"), big) << "damaged, not unreadable";
    EXPECT_EQ(myLevelResult(servicesOf(fixture), fixture.state(), 5).score, 1200);
  }
  {
    SCOPED_TRACE("damaged");
    test::GameFixture fixture;
    fixture.dir().write(path, "{\"5\":{\"sta");
    fixture.start();
    recordMyLevelResult(servicesOf(fixture), fixture.state(), 5, {2, 1200});
    EXPECT_EQ(fixture.dir().read(path + ".bad"), "{\"5\":{\"sta");
    EXPECT_EQ(myLevelResult(servicesOf(fixture), fixture.state(), 5).score, 1200);
  }
}

// A full disk, or a file that cannot be read: the win is kept for the run,
// the player is told, and the next save the disk allows writes it.
TEST(MyLevelResultsTest, AWinTheDiskRefusesIsKeptShownAndSavedLater) {
  struct Case {
    const char* what;
    std::function<void(test::GameFixture&)> block, unblock;
  };
  // Declared outside the cases because one lambda creates the guard and another drops it, both
  // through a captured reference. If a case throws in between, its destructor still restores the
  // process's file size limit.
  std::unique_ptr<test::RefusedWrites> refused;
  const Case cases[] = {
      {"a full disk",
       [&](test::GameFixture&) { refused = std::make_unique<test::RefusedWrites>(); },
       [&](test::GameFixture&) { refused.reset(); }},
      {"a file that cannot be read",
       [](test::GameFixture& f) { fs::create_directory(f.dir().file(kMyLevelResultsFile)); },
       [](test::GameFixture& f) { fs::remove(f.dir().file(kMyLevelResultsFile)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::GameFixture fixture;
    fixture.dir().write(kMyLevelResultsFile, "{\"7\":{\"stars\":1,\"score\":300}}");
    fixture.start();
    Services& services = servicesOf(fixture);
    // This read takes place while the file is still readable. Level 7 is checked again after the
    // block, when in the second case a folder stands in the file's place, so 300 must then come
    // from what the run remembers.
    EXPECT_EQ(myLevelResult(services, fixture.state(), 7).score, 300);
    // The stored file has to go first, since a folder cannot be created under a name that a file
    // already has. Wrapping the literal in std::string compares the text, not the two pointers.
    if (c.what == std::string("a file that cannot be read"))
      fs::remove(fixture.dir().file(kMyLevelResultsFile));
    c.block(fixture);
    recordMyLevelResult(services, fixture.state(), 5, {2, 1200});
    EXPECT_EQ(fixture.state().saves.notice, "Progress cannot be saved");
    EXPECT_EQ(myLevelResult(services, fixture.state(), 5).score, 1200);
    EXPECT_EQ(myLevelResult(services, fixture.state(), 7).score, 300);
    c.unblock(fixture);
    // No win is recorded again here: the ordinary save has to write the results still waiting. In
    // the second case nothing is left on disk by now, so level 7 in the expected text also proves
    // that earlier results are written along with the new one.
    saveIni(services, fixture.state());
    EXPECT_EQ(fixture.dir().read(kMyLevelResultsFile),
              "{\"5\":{\"score\":1200.0,\"stars\":2.0},\"7\":{\"score\":300.0,\"stars\":1.0}}");
  }
}

// A file of thousands of nested brackets, under the size bound, is damaged:
// a win neither overflows the stack nor keeps it. Brackets inside strings
// are text, not nesting.
TEST(MyLevelResultsTest, DeepNestingIsDamageAndBracketsInTextAreNot) {
  {
    test::GameFixture fixture;
    // The brackets balance and the text is about 130,000 bytes, far below the 2 MB of the too
    // large case, so neither a cut-off end nor the size accounts for the damage, only the depth.
    const std::string deep = "{\"5\":" + std::string(65000, '[') + std::string(65000, ']') + "}";
    fixture.dir().write(kMyLevelResultsFile, deep);
    fixture.start();
    recordMyLevelResult(servicesOf(fixture), fixture.state(), 5, {2, 1200});
    EXPECT_EQ(fixture.dir().read(std::string(kMyLevelResultsFile) + ".bad"), deep);
    EXPECT_EQ(fixture.dir().read(kMyLevelResultsFile), "{\"5\":{\"score\":1200.0,\"stars\":2.0}}");
  }
  {
    test::GameFixture fixture;
    // The 500 brackets are never closed, so counting them as nesting would reject the file. The
    // escaped quote after them catches a scanner that takes it for the end of the string.
    fixture.dir().write(kMyLevelResultsFile, "{\"5\":{\"stars\":3,\"score\":9,\"note\":\"" +
                                                 std::string(500, '[') + "\\\"\"}}");
    fixture.start();
    EXPECT_EQ(myLevelResult(servicesOf(fixture), fixture.state(), 5).stars, 3);
    EXPECT_FALSE(fixture.dir().exists(std::string(kMyLevelResultsFile) + ".bad"));
  }
}

}  // namespace
}  // namespace bf
