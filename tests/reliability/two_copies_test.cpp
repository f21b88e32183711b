// A second copy of the game on a data directory that a running copy holds:
// it plays from the saved progress, says on screen that it does not save,
// and writes nothing, however often it is asked to save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "levelselect/sound_toggle.hpp"
#include "platform/common/directory_storage.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf {
namespace {

constexpr const char* kOtherCopyNotice = "Open elsewhere: not saving";

// Another process holding the folder, as a copy of the game does while it runs.
class OtherCopy {
 public:
  explicit OtherCopy(const std::string& dir) {
    int ready[2];
    if (::pipe(ready) != 0 || ::pipe(done_) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ == 0) {
      const DirectoryStorage holder(dir);
      char c = 1;
      if (::write(ready[1], &c, 1) != 1 || ::read(done_[0], &c, 1) != 1) std::_Exit(1);
      std::_Exit(0);
    }
    char c = 0;
    if (::read(ready[0], &c, 1) != 1) std::abort();
    ::close(ready[0]);
    ::close(ready[1]);
  }
  ~OtherCopy() {
    char c = 1;
    if (::write(done_[1], &c, 1) != 1) ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    ::close(done_[0]);
    ::close(done_[1]);
  }
  OtherCopy(const OtherCopy&) = delete;
  OtherCopy& operator=(const OtherCopy&) = delete;

 private:
  pid_t pid_ = -1;
  int done_[2] = {-1, -1};
};

TEST(TwoCopiesTest, TheSecondCopyPlaysWithoutSavingAndSaysSo) {
  test::GameFixture fixture;
  fixture.dir().write(kSettingsFile, "[gamesave]\nlevel = 9\naudiostate = 1\n");
  const OtherCopy first(fixture.dataDir());
  auto& game = fixture.startAt(kRoomIntro);
  game.step();
  EXPECT_FALSE(game.canvas().textCalls(kOtherCopyNotice).empty());
  EXPECT_EQ(fixture.state().progress.levelReached, 9) << "it plays from the saved progress";
  int logged = 0;
  for (const std::string& line : game.log().lines())
    logged += line.find("This copy of the game plays without saving: another copy of the game") !=
              std::string::npos;
  EXPECT_EQ(logged, 1);

  game.run(900);  // the notice has gone; a save brings it back
  EXPECT_TRUE(game.canvas().textCalls(kOtherCopyNotice).empty());
  const Rect toggle = fixture.screen().first<SoundToggle>()->box();
  test::tapOn(game, toggle);
  game.step();
  EXPECT_EQ(fixture.state().settings.audioState, 0) << "play goes on";
  EXPECT_FALSE(game.canvas().textCalls(kOtherCopyNotice).empty());
  EXPECT_EQ(fixture.dir().read(kSettingsFile), "[gamesave]\nlevel = 9\naudiostate = 1\n");
  EXPECT_FALSE(fixture.dir().exists(kStarsFile));
}

}  // namespace
}  // namespace bf
