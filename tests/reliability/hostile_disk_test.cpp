// Save files the game finds but cannot read, FIFOs named like its files,
// and no folder at all: the game starts, plays on, says that progress cannot
// be saved, and leaves whatever was there exactly as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/game_hooks.hpp"
#include "levelselect/level_tab.hpp"
#include "levelselect/sound_toggle.hpp"
#include "play/level_error.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNotice = "Progress cannot be saved";

void tapCentre(HeadlessGame& game, const Entity& e) {
  const Rect b = e.box();
  game.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

int logLinesWith(HeadlessGame& game, const std::string& text) {
  int n = 0;
  for (const std::string& line : game.log().lines()) n += line.find(text) != std::string::npos;
  return n;
}

// What is under a name, to tell whether anything touched it.
std::string whatIsAt(const std::string& path) {
  const fs::file_status st = fs::symlink_status(path);
  if (fs::is_symlink(st)) return "link to " + fs::read_symlink(path).string();
  if (fs::is_directory(st)) return "folder";
  if (fs::is_fifo(st)) return "fifo";
  if (!fs::exists(st)) return "nothing";
  return "file of " + std::to_string(fs::file_size(path)) + " bytes";
}

struct Unreadable {
  const char* what;
  std::function<void(const test::TempDir&, const std::string&)> make;
  const char* problem;
};

TEST(UnreadableSaveFileTest, IsKeptAsItIsAndNothingIsSavedOverItForTheRun) {
  const Unreadable kinds[] = {
      {"a folder",
       [](const test::TempDir& d, const std::string& name) {
         fs::create_directory(d.file(name));
         d.write(name + "/inside", "x");
       },
       "not a regular file"},
      {"a link to /dev/zero",
       [](const test::TempDir& d, const std::string& name) {
         fs::create_symlink("/dev/zero", d.file(name));
       },
       "not a regular file"},
  };
  for (const char* name : {kSettingsFile, kStarsFile}) {
    for (const Unreadable& kind : kinds) {
      SCOPED_TRACE(std::string(name) + " is " + kind.what);
      test::GameFixture fixture;
      const bool settings = name == std::string(kSettingsFile);
      const char* other = settings ? kStarsFile : kSettingsFile;
      fixture.dir().write(other, settings ? emptyStarsText() : "[gamesave]\nlevel = 9\n");
      kind.make(fixture.dir(), name);
      const std::string before = whatIsAt(fixture.dir().file(name));
      const std::string otherBefore = fixture.dir().read(other);

      auto& game = fixture.startAt(kRoomIntro);
      tapCentre(game, *fixture.screen().first<SoundToggle>());
      game.step();
      EXPECT_EQ(fixture.state().settings.audioState, 0) << "play goes on";
      EXPECT_FALSE(game.canvas().textCalls(kNotice).empty());
      EXPECT_EQ(whatIsAt(fixture.dir().file(name)), before);
      EXPECT_EQ(fixture.dir().read(other), otherBefore);
      EXPECT_EQ(
          logLinesWith(game, std::string(name) + " in " + fixture.dataDir() + " could not be read"),
          1);
      EXPECT_EQ(logLinesWith(game, kind.problem), 1);
      EXPECT_EQ(fixture.state().progress.levelReached, settings ? 1 : 9);
    }
  }
}

// FIFOs under every name the game reads or writes would block an open for
// good; the child has a minute before an alarm ends it and fails the test.
TEST(UnreadableSaveFileTest, FifosNamedLikeTheGamesFilesBlockNeitherStartUpNorASave) {
  test::GameFixture fixture;
  for (const char* name : {kSettingsFile, kStarsFile, "analytics.jsonl", "campaign-1.dat",
                           "data002.tmp", "stars.tmp-1-1"})
    ASSERT_EQ(::mkfifo(fixture.dir().file(name).c_str(), 0644), 0) << name;
  EXPECT_EXIT(
      {
        ::alarm(60);
        auto& game = fixture.startAt(kRoomIntro);
        tapCentre(game, *fixture.screen().first<SoundToggle>());
        const LevelTab* first = nullptr;
        for (const LevelTab* tab : fixture.screen().all<LevelTab>())
          if (tab->level == 1) first = tab;
        if (first == nullptr) std::_Exit(2);
        tapCentre(game, *first);  // the title's entities go with the tap
        game.step();
        const bool played = !fixture.screen().exists<LevelError>();
        bool kept = true;
        for (const char* name : {kSettingsFile, kStarsFile, "analytics.jsonl", "campaign-1.dat"})
          kept = kept && whatIsAt(fixture.dir().file(name)) == "fifo";
        std::fprintf(stderr, "level played %d, fifos kept %d\n", played, kept);
        std::_Exit(played && kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "level played 1, fifos kept 1");
}

// A file far larger than the game ever writes is damaged, not unreadable:
// it is set aside unread and the game saves afresh, this run and the next.
TEST(OversizedSaveFileTest, IsKeptAsideAndSavesStartAfresh) {
  for (const char* name : {kSettingsFile, kStarsFile}) {
    SCOPED_TRACE(name);
    test::GameFixture fixture;
    const std::string big = std::string(200 << 10, '[');
    fixture.dir().write(name, big);
    auto& game = fixture.startAt(kRoomIntro);
    tapCentre(game, *fixture.screen().first<SoundToggle>());
    game.step();
    EXPECT_EQ(fixture.dir().read(std::string(name) + ".bad"), big);
    EXPECT_TRUE(game.canvas().textCalls(kNotice).empty());
    EXPECT_EQ(logLinesWith(game, "is damaged and was not read (it is larger than 32768 bytes)"), 1);
    EXPECT_NE(fixture.dir().read(kSettingsFile).find("audiostate = 0"), std::string::npos);
    EXPECT_EQ(fixture.dir().read(kStarsFile), emptyStarsText());
  }
}

// No per-user folder: the game plays from a first run's progress, keeps it
// for the run, and writes nothing into the folder it was started from.
TEST(NoDataFolderTest, GamePlaysWithoutSavingAndSaysSo) {
  test::TempDir cwd;
  cwd.write(kSettingsFile, "someone else's");
  const fs::path before = fs::current_path();
  fs::current_path(cwd.path());
  HeadlessOptions options;
  options.assetsDir = BRICKFALL_TEST_ASSETS;
  options.keepLog = true;
  HeadlessGame game(options, makeGameHooks());
  for (int frame = 0; frame < 400 && game.runtime().screen().name() != kRoomIntro; ++frame)
    game.step();
  game.step();
  fs::current_path(before);
  ASSERT_EQ(game.runtime().screen().name(), kRoomIntro);
  EXPECT_FALSE(game.canvas().textCalls(kNotice).empty());
  EXPECT_EQ(logLinesWith(game, "Progress cannot be saved in no folder"), 1);
  EXPECT_EQ(cwd.read(kSettingsFile), "someone else's");
  EXPECT_EQ(std::distance(fs::directory_iterator(cwd.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace bf
