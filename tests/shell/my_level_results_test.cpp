// The results of My levels are progress too: a file that cannot be read is
// never written over, and a damaged one is kept aside first.
#include "shell/my_level_results.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/game_fixture.hpp"

namespace bf {
namespace {

namespace fs = std::filesystem;

Services& servicesOf(test::GameFixture& fixture) {
  return fixture.game().runtime().services();
}

TEST(MyLevelResultsTest, WinsMergeWithoutLoweringWhatIsStored) {
  test::GameFixture fixture;
  fixture.start();
  recordMyLevelResult(servicesOf(fixture), fixture.state(), 5, {2, 1200});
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
    fs::create_directory(fixture.dir().file(path));
    fixture.start();
    recordMyLevelResult(servicesOf(fixture), fixture.state(), 5, {2, 1200});
    EXPECT_TRUE(fs::is_directory(fixture.dir().file(path)));
  }
  {
    SCOPED_TRACE("too large");
    test::GameFixture fixture;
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

}  // namespace
}  // namespace bf
