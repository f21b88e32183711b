// A save killed at any moment leaves each save file whole: the content it
// had before or the content being written, never an empty or cut file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "shell/save.hpp"
#include "shell/screens.hpp"
#include "shell/stars_document.hpp"
#include "tests/reliability/save_files.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf {
namespace {

constexpr int kKills = 300;
constexpr std::uint64_t kSeed = 20240611;
constexpr double kChildSeconds = 10;  // a saver that is never killed stops by itself

struct ProgressState {
  double levelReached, rateMeCount, audioState;
  StarsDocument stars;
};

// States of different file lengths, so that a cut file can never pass for
// another whole one.
std::vector<ProgressState> progressStates() {
  StarsDocument few, many;
  few.stars[0] = 3;
  few.scores[0] = 1200;
  for (int i = 0; i < 64; ++i) {
    many.stars[static_cast<std::size_t>(i)] = 1 + i % 3;
    many.scores[static_cast<std::size_t>(i)] = 100000 + 7919.0 * i;
  }
  return {{1, 0, 1, StarsDocument{}}, {2, 1, 0, few}, {65, -10000000, 1, many}};
}

void apply(const ProgressState& p, GameState& state) {
  state.progress.levelReached = p.levelReached;
  state.progress.rateMeCount = p.rateMeCount;
  state.settings.audioState = p.audioState;
  state.progress.stars = p.stars;
}

double secondsSince(const timespec& t0) {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec - t0.tv_sec) + (now.tv_nsec - t0.tv_nsec) / 1e9;
}

// The child: saves once what the files already hold (its first writes are
// slow while it copies the parent's memory), tells the parent it runs, then
// saves the states in turn until it is killed.
[[noreturn]] void saveForever(Services& services, GameState& state,
                              const std::vector<ProgressState>& states, int readyFd) {
  saveIni(services, state);
  const char ready = 1;
  if (::write(readyFd, &ready, 1) != 1) ::_exit(3);
  timespec t0{};
  ::clock_gettime(CLOCK_MONOTONIC, &t0);
  for (std::size_t i = 1; secondsSince(t0) < kChildSeconds; ++i) {
    apply(states[i % states.size()], state);
    saveIni(services, state);
  }
  ::_exit(0);
}

class CrashSafeSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = &fixture_.start();
    for (const ProgressState& p : states_) {
      apply(p, state());
      saveIni(services(), state());
      settingsTexts_.insert(fixture_.dir().read(kSettingsFile));
      starsTexts_.insert(fixture_.dir().read(kStarsFile));
    }
    ASSERT_EQ(settingsTexts_.size(), states_.size());
    ASSERT_EQ(starsTexts_.size(), states_.size());
  }

  Services& services() { return game_->runtime().services(); }
  GameState& state() { return fixture_.state(); }

  // How long one save takes here, so that the kills spread over a few.
  long microsecondsPerSave() {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) saveIni(services(), state());
    const auto took = std::chrono::steady_clock::now() - t0;
    return std::max<long>(50,
                          std::chrono::duration_cast<std::chrono::microseconds>(took).count() / 10);
  }

  // Starts a saver, kills it after `delay` microseconds of saving.
  void killSaverAfter(long delay) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      saveForever(services(), state(), states_, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    ::close(pipeFds[0]);
    ::usleep(static_cast<useconds_t>(delay));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saver ended before it was killed";
  }

  bool leftoverTemp() const {
    for (const auto& entry : std::filesystem::directory_iterator(fixture_.dataDir()))
      if (entry.path().filename().string().find(DirectoryStorage::kTempMark) != std::string::npos)
        return true;
    return false;
  }

  test::GameFixture fixture_;
  HeadlessGame* game_ = nullptr;
  const std::vector<ProgressState> states_ = progressStates();
  std::set<std::string> settingsTexts_, starsTexts_;
};

TEST_F(CrashSafeSaveTest, KilledAtRandomMomentsEachFileIsTheOldOrTheNewContent) {
  Random random(kSeed);
  const long span = 4 * microsecondsPerSave();
  std::set<std::pair<std::string, std::string>> seen;
  int tempsLeft = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + " of seed " + std::to_string(kSeed));
    ASSERT_NO_FATAL_FAILURE(killSaverAfter(random.integer(0, static_cast<int>(span))));
    const std::string settings = fixture_.dir().read(kSettingsFile);
    const std::string stars = fixture_.dir().read(kStarsFile);
    ASSERT_EQ(settingsTexts_.count(settings), 1u) << "data002 after the kill:\n" << settings;
    ASSERT_EQ(starsTexts_.count(stars), 1u) << "stars after the kill:\n" << stars;
    seen.insert({settings, stars});
    tempsLeft += leftoverTemp();
  }
  // The kills landed at different points of the loop, not always before it.
  EXPECT_GE(seen.size(), 2u);
  std::printf("%d kills, %zu different pairs of files left, %d with a temporary file beside\n",
              kKills, seen.size(), tempsLeft);

  // And the game starts from what was left as from any saved progress.
  test::GameFixture again(fixture_.dataDir());
  again.startAt(kRoomIntro);
  EXPECT_FALSE(fixture_.dir().exists(kBadStarsFile));
  EXPECT_FALSE(leftoverTemp()) << "the temporary file of the killed save is cleaned up";
  for (const std::string& line : again.game().log().lines())
    EXPECT_EQ(line.find("repaired"), std::string::npos) << line;
}

}  // namespace
}  // namespace bf
