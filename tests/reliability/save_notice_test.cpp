// A data directory that cannot take the saves: the game goes on, the player
// sees one short notice on whatever screen is up, and the log says why.
#include "ui/save_notice.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "editor/goto_game.hpp"
#include "levelselect/goto_editor.hpp"
#include "levelselect/level_tab.hpp"
#include "levelselect/music_toggle.hpp"
#include "levelselect/sound_toggle.hpp"
#include "play/brick.hpp"
#include "play/controller_game.hpp"
#include "play/level_end.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "tests/play/play_scene.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/refused_writes.hpp"

namespace bf {
namespace {

constexpr const char* kNotice = "Progress cannot be saved";
constexpr long kNoticeFrames = 240;  // four seconds

class SaveNoticeTest : public ::testing::Test {
 protected:
  HeadlessGame& game() { return fixture_.game(); }
  Screen& screen() { return fixture_.screen(); }

  // The disk takes no more bytes: every save fails.
  void blockSaves() { refused_.emplace(); }
  void unblockSaves() { refused_.reset(); }

  bool temporaryFilesLeft() const {
    for (const auto& entry : std::filesystem::directory_iterator(fixture_.dataDir()))
      if (entry.path().filename().string().find(".tmp") != std::string::npos) return true;
    return false;
  }

  // The notice's white face in font24 over its black outline.
  bool noticeDrawn() {
    int face = 0, outline = 0;
    for (const DrawCall& call : game().canvas().textCalls(kNotice)) {
      EXPECT_EQ(call.font, FontId::font24);
      face += call.colours[0] == kWhite;
      outline += call.colours[0] == kBlack;
    }
    return face == 1 && outline > 0;
  }

  int logLinesWith(const std::string& text) {
    int n = 0;
    for (const std::string& line : game().log().lines()) n += line.find(text) != std::string::npos;
    return n;
  }

  template <class T>
  void tapFirst() {
    T* e = screen().first<T>();
    ASSERT_NE(e, nullptr);
    const Rect b = e->box();
    game().tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  }

  void tapLevelOne() {
    for (LevelTab* tab : screen().all<LevelTab>())
      if (tab->level == 1) {
        const Rect b = tab->box();
        game().tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        return;
      }
    FAIL() << "no tab for level 1";
  }

  test::GameFixture fixture_;
  std::optional<test::RefusedWrites> refused_;
};

TEST_F(SaveNoticeTest, UnwritableDataDirectoryLetsThePlayerPlayOnWithOneNotice) {
  blockSaves();
  fixture_.startAt(kRoomIntro);
  game().step();
  EXPECT_TRUE(noticeDrawn());
  EXPECT_EQ(logLinesWith("Progress cannot be saved in " + fixture_.dataDir()), 1);
  EXPECT_EQ(logLinesWith("File too large"), 1);

  // Saves keep failing: the toggles, the next title visit. Play goes on.
  tapFirst<SoundToggle>();
  tapFirst<SoundToggle>();
  tapLevelOne();
  ASSERT_EQ(screen().name(), kRoomMainGame);
  EXPECT_GT(screen().count<Brick>(), 0);
  game().setAutoplay(true);
  game().run(300);
  game().setAutoplay(false);
  test::leaveLevel(game());
  game().run(1);
  ASSERT_EQ(screen().name(), kRoomIntro);
  EXPECT_EQ(logLinesWith(kNotice), 1) << "one notice in the log, not one per save";

  // The notice is short: gone four seconds after the last failed save.
  for (long frame = 0; frame < 2000 && game().clock().ms() < fixture_.state().saves.noticeUntil;
       ++frame)
    game().step();
  game().step();
  EXPECT_EQ(game().canvas().textCalls(kNotice).size(), 0u);
  EXPECT_FALSE(fixture_.dir().exists(kSettingsFile));
}

TEST_F(SaveNoticeTest, FullDiskKeepsTheOldFilesSaysWhyAndSavingResumesWithRoom) {
  fixture_.dir().write(kSettingsFile, "[gamesave]\nlevel = 5\n");
  const std::string before = fixture_.dir().read(kSettingsFile);
  blockSaves();
  fixture_.startAt(kRoomIntro);
  game().step();
  EXPECT_TRUE(noticeDrawn());
  EXPECT_EQ(logLinesWith("File too large"), 1);
  EXPECT_EQ(fixture_.dir().read(kSettingsFile), before);
  EXPECT_EQ(fixture_.state().progress.levelReached, 5);

  // The failed writes took their temporary files with them: there is room
  // again, and the next save goes through.
  unblockSaves();
  EXPECT_FALSE(temporaryFilesLeft());
  tapFirst<MusicToggle>();
  EXPECT_EQ(logLinesWith("Progress is being saved again"), 1);
  EXPECT_FALSE(fixture_.state().saves.failing);
  EXPECT_NE(fixture_.dir().read(kSettingsFile).find("musicState = 0"), std::string::npos);
  EXPECT_NE(fixture_.dir().read(kSettingsFile).find("level = 5"), std::string::npos);
}

// A level won while the disk is full stays won for the rest of the run:
// the title shows the next level open and the stars earned, and says again
// that they could not be saved.
TEST_F(SaveNoticeTest, LevelWonOnAFullDiskStaysWonForTheRun) {
  fixture_.dir().write("campaign-1.dat",
                       R"({"bricks":[80,246,0,255,"",160,246,0,255,"",240,246,0,255,""]})");
  fixture_.startAt(kRoomMainGame, 1);
  blockSaves();
  ControllerGame* controller = screen().first<ControllerGame>();
  ASSERT_NE(controller, nullptr);
  test::changeRecord(*controller, [&](PlayRecord& r) { r.levelStars = 2; });
  winLevel(screen());
  recordResults(*controller);
  game().step();
  ASSERT_EQ(screen().name(), kRoomIntro);
  game().step();
  EXPECT_TRUE(noticeDrawn());
  EXPECT_EQ(fixture_.state().progress.levelReached, 2);
  EXPECT_EQ(fixture_.state().progress.stars.stars[0], 2);
  EXPECT_EQ(logLinesWith(kNotice), 1);
  EXPECT_FALSE(fixture_.dir().exists(kStarsFile));
}

TEST_F(SaveNoticeTest, NoticeFollowsThePlayerAcrossScreensAndComesBackAfterARecovery) {
  fixture_.startAt(kRoomIntro);
  game().run(5);
  EXPECT_FALSE(noticeDrawn());

  blockSaves();
  tapFirst<MusicToggle>();
  EXPECT_TRUE(noticeDrawn());
  tapLevelOne();
  ASSERT_EQ(screen().name(), kRoomMainGame);
  EXPECT_TRUE(noticeDrawn());
  test::leaveLevel(game());
  game().run(1);
  ASSERT_EQ(screen().name(), kRoomIntro);
  EXPECT_TRUE(noticeDrawn());
  tapFirst<GotoEditor>();
  ASSERT_EQ(screen().name(), kRoomEditor);
  EXPECT_TRUE(noticeDrawn());
  EXPECT_EQ(logLinesWith(kNotice), 1);

  // Saving works again at the next title visit; a new failure is a new notice.
  game().run(kNoticeFrames);
  unblockSaves();
  tapFirst<GotoGame>();
  ASSERT_EQ(screen().name(), kRoomIntro);
  EXPECT_EQ(logLinesWith("Progress is being saved again"), 1);
  EXPECT_FALSE(noticeDrawn());
  blockSaves();
  tapFirst<SoundToggle>();
  EXPECT_TRUE(noticeDrawn());
  EXPECT_EQ(logLinesWith(kNotice), 2);
}

}  // namespace
}  // namespace bf
