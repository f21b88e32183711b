// The data directory as a hostile disk could leave it: links, FIFOs,
// devices, oversized files and the leftovers of a crashed save in it.
#include "platform/common/directory_storage.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

namespace fs = std::filesystem;

// lstat looks at the entry itself and does not follow links, so a link to a FIFO does not count as
// one.
bool isFifo(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

bool isLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Builds the name a save by this very process would use: with process id 4711 and n = 2 the mark
// is followed by "4711-2".
std::string tempName(const std::string& name, int n) {
  return name + DirectoryStorage::kTempMark + std::to_string(::getpid()) + "-" + std::to_string(n);
}

TEST(DirectoryStorageTest, ReadTellsAMissingFileFromOneThatCouldNotBeRead) {
  struct Case {
    const char* what;
    std::function<void(const test::TempDir&)> make;
    ReadStatus status;
    // Text that the read's message has to contain, not the whole message.
    const char* problem;
  };
  const Case cases[] = {
      {"no file", [](const test::TempDir&) {}, ReadStatus::Missing, ""},
      {"a file", [](const test::TempDir& d) { d.write("f", "text"); }, ReadStatus::Ok, ""},
      {"an empty file", [](const test::TempDir& d) { d.write("f", ""); }, ReadStatus::Ok, ""},
      {"a dangling link",
       [](const test::TempDir& d) { fs::create_symlink(d.file("gone"), d.file("f")); },
       ReadStatus::Missing, ""},
      {"a folder", [](const test::TempDir& d) { fs::create_directory(d.file("f")); },
       ReadStatus::Unreadable, "not a regular file"},
      {"a FIFO", [](const test::TempDir& d) { ::mkfifo(d.file("f").c_str(), 0644); },
       ReadStatus::Unreadable, "not a regular file"},
      {"a link to /dev/zero",
       [](const test::TempDir& d) { fs::create_symlink("/dev/zero", d.file("f")); },
       ReadStatus::Unreadable, "not a regular file"},
      {"a file over the bound", [](const test::TempDir& d) { d.write("f", std::string(101, 'x')); },
       ReadStatus::Unreadable, "larger than 100 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    c.make(dir);
    const DirectoryStorage storage(dir.path());
    // The bound is 100 bytes, so the case that writes 101 characters is just one past it.
    const FileRead file = storage.read("f", 100);
    EXPECT_EQ(file.status, c.status);
    EXPECT_NE(file.problem.find(c.problem), std::string::npos) << file.problem;
    if (c.status == ReadStatus::Ok) {
      EXPECT_EQ(file.text, dir.read("f"));
    }
  }
}

// Read in a child that is not root (whom file modes do not stop).
TEST(DirectoryStorageTest, FileWithoutReadPermissionIsUnreadableNotMissing) {
  test::TempDir dir;
  dir.write("f", "progress");
  ::chmod(dir.file("f").c_str(), 0);
  // The child's exit code tells the outcomes apart: 0 for the expected refusal, 1 for any other
  // result of the read, 2 when root could not be given up. The group is changed before the user,
  // because a process that is no longer root may not change its group. _Exit runs no destructors,
  // so the child does not clean up the folder the parent still uses.
  EXPECT_EXIT(
      {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) std::_Exit(2);
        const FileRead file = DirectoryStorage(dir.path()).read("f", 100);
        std::_Exit(file.unreadable() && file.problem == "Permission denied" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Whatever sits under the temporary names a save would use (a link to a
// file outside, a stale file, a FIFO), the save neither writes through it
// nor gives up: it takes the next fresh name.
TEST(DirectoryStorageTest, SaveNeverWritesThroughWhatSitsAtATemporaryName) {
  test::TempDir dir, outside;
  outside.write("victim", "not the game's");
  DirectoryStorage storage(dir.path());
  fs::create_symlink(outside.file("victim"), dir.file("data002.tmp"));  // an older game's name
  fs::create_symlink(outside.file("victim"), dir.file(tempName("data002", 0)));
  // Opening this link to create a file would make "new" in the other folder, which the check on
  // outside would show.
  fs::create_symlink(outside.file("new"), dir.file(tempName("data002", 1)));  // dangling
  dir.write(tempName("data002", 2), "stale");
  // Opening a FIFO for writing normally waits for a reader, so a save that tried it could hang
  // instead of failing.
  ASSERT_EQ(::mkfifo(dir.file(tempName("data002", 3)).c_str(), 0644), 0);

  ASSERT_TRUE(storage.writeAll("data002", "[gamesave]\nlevel = 4\n")) << storage.lastError();
  EXPECT_EQ(dir.read("data002"), "[gamesave]\nlevel = 4\n");
  EXPECT_EQ(outside.read("victim"), "not the game's");
  EXPECT_FALSE(outside.exists("new"));
  // What was in the way has to be left as it was, neither replaced nor removed by the save.
  EXPECT_TRUE(isLink(dir.file(tempName("data002", 0))));
  EXPECT_EQ(dir.read(tempName("data002", 2)), "stale");
  EXPECT_TRUE(isFifo(dir.file(tempName("data002", 3))));
}

// A process id that was in use a moment ago and is no longer.
long finishedProcess() {
  // The child ends at once and the parent waits for it. The wait matters: until it is collected, a
  // finished child still holds its id and would look like a running writer.
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Given to removeStaleTemps to say which base names are the game's own; a leftover of any other
// file must stay.
bool gameFile(std::string_view name) {
  return name == "stars" || name == "data002" || name == "analytics.jsonl";
}

TEST(DirectoryStorageTest, OnlyLeftoversOfTheGamesOwnSavesWhoseWriterIsGoneAreRemoved) {
  test::TempDir dir, outside;
  outside.write("victim", "not the game's");
  const std::string gone = std::to_string(finishedProcess());
  // The parent process outlives this test, so its id stands for a writer that is still running.
  const std::string running = std::to_string(::getppid());
  dir.write("data002", "kept");
  dir.write("notes.txt", "a note");
  dir.write("stars.tmp-" + gone + "-7", "half a save");
  // This process is running too, but its storage is made only further down, so a file already
  // bearing its id cannot be a save in progress.
  dir.write("stars.tmp-" + std::to_string(::getpid()) + "-9", "an earlier run of the same id");
  dir.write("data002.tmp", "an older game's half save");
  fs::create_symlink(outside.file("victim"), dir.file("data002.tmp-" + gone + "-0"));
  ASSERT_EQ(::mkfifo(dir.file("analytics.jsonl.tmp-" + gone + "-5").c_str(), 0644), 0);
  // Each name misses in one way: a base that is not the game's, a writer still running, no number
  // after the mark, no second number, nothing after the mark, or the old plain ending on stars,
  // which is accepted only for data002.
  const std::string unrelated[] = {"notes.tmp",
                                   "notes.txt.tmp",
                                   "render.tmp-" + gone + "-5",
                                   "stars.tmp-" + running + "-3",
                                   "data002.tmp-x",
                                   "stars.tmp-1",
                                   "stars.tmp-",
                                   "stars.tmp"};
  for (const std::string& name : unrelated) dir.write(name, "someone else's");
  // The name fits and its writer is gone, but a folder is not a leftover save and has to stay.
  fs::create_directory(dir.file("stars.tmp-" + gone + "-1"));

  DirectoryStorage storage(dir.path());
  // Five go: two of stars (the finished process's and this one's id), the plain data002.tmp, the
  // link and the FIFO.
  EXPECT_EQ(storage.removeStaleTemps(gameFile), 5);
  // symlink_status does not follow links, so a link left behind would be noticed whatever it
  // points to.
  for (const std::string& name :
       {"stars.tmp-" + gone + "-7", "stars.tmp-" + std::to_string(::getpid()) + "-9",
        std::string("data002.tmp"), "data002.tmp-" + gone + "-0",
        "analytics.jsonl.tmp-" + gone + "-5"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file(name)))) << name;
  for (const std::string& name : unrelated) EXPECT_EQ(dir.read(name), "someone else's") << name;
  EXPECT_TRUE(fs::is_directory(dir.file("stars.tmp-" + gone + "-1")));
  EXPECT_EQ(dir.read("data002"), "kept");
  EXPECT_EQ(outside.read("victim"), "not the game's");
}

// The lock is another process's: a child holds the folder, the test's own
// storage comes second and neither writes, renames nor cleans up.
TEST(DirectoryStorageTest, SecondCopyOnAFolderReadsButNeverWrites) {
  test::TempDir dir;
  dir.write("stars", "the first copy's");
  dir.write("stars.tmp-" + std::to_string(finishedProcess()) + "-1", "half a save");
  // Two pipes keep the processes in step. The child writes to ready once it has made its storage,
  // and then blocks on done until the parent has finished its checks, so the folder is held
  // throughout.
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t first = ::fork();
  if (first == 0) {
    DirectoryStorage holder(dir.path());
    char c = 1;
    if (::write(ready[1], &c, 1) != 1 || ::read(done[0], &c, 1) != 1) std::_Exit(1);
    // Exit code 1 means a pipe failed and 2 that the child itself found another writer. _Exit
    // skips the holder's destructor, so the folder is freed by the process ending.
    std::_Exit(holder.writerElsewhere().empty() ? 0 : 2);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  {
    // Kept in a block of its own so that it is gone before `after` is made below.
    DirectoryStorage second(dir.path());
    EXPECT_NE(second.writerElsewhere().find("another copy of the game (process " +
                                            std::to_string(first) + ") is saving in " + dir.path()),
              std::string::npos)
        << second.writerElsewhere();
    EXPECT_EQ(second.read("stars", 100).text, "the first copy's");
    EXPECT_FALSE(second.writeAll("stars", "the second copy's"));
    EXPECT_EQ(second.lastError(), second.writerElsewhere());
    EXPECT_FALSE(second.rename("stars", "stars.bad"));
    EXPECT_EQ(second.removeStaleTemps(gameFile), 0);
    EXPECT_EQ(dir.read("stars"), "the first copy's");
  }
  // Lets the child go. It must also be waited for before the next storage is made, or it might
  // still hold the folder.
  ASSERT_EQ(::write(done[1], &c, 1), 1);
  int status = 0;
  ::waitpid(first, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  DirectoryStorage after(dir.path());  // the first copy has gone: this one holds the folder
  EXPECT_TRUE(after.writerElsewhere().empty());
  EXPECT_TRUE(after.writeAll("stars", "the second copy's"));
  // The same leftover that the second copy had to leave alone, counting 0, is removed now that
  // this storage may write.
  EXPECT_EQ(after.removeStaleTemps(gameFile), 1);
}

TEST(DirectoryStorageTest, RenameNeverReplacesAFileAlreadyThere) {
  test::TempDir dir;
  dir.write("stars", "new damage");
  dir.write("stars.bad", "old damage");
  DirectoryStorage storage(dir.path());
  EXPECT_FALSE(storage.rename("stars", "stars.bad"));
  EXPECT_EQ(dir.read("stars.bad"), "old damage");
  EXPECT_EQ(dir.read("stars"), "new damage");
  // The refusal depends on the target alone: with a free name the same file is moved.
  EXPECT_TRUE(storage.rename("stars", "stars.bad.1"));
  EXPECT_EQ(dir.read("stars.bad.1"), "new damage");
}

// With no folder to keep files in, nothing is read or written anywhere,
// least of all in the folder the game was started from.
TEST(DirectoryStorageTest, NoFolderReadsNothingAndWritesNothing) {
  test::TempDir cwd;
  cwd.write("data002", "someone else's");
  const fs::path before = fs::current_path();
  // The working folder belongs to the whole process, so it must be put back before the test ends.
  // The checks in between are EXPECTs, which carry on after a failure, so none of them can skip
  // that step.
  fs::current_path(cwd.path());
  DirectoryStorage storage("");
  EXPECT_FALSE(storage.available());
  // A data002 does sit in the current folder, so a storage that took its empty path as relative
  // would find it here.
  EXPECT_TRUE(storage.read("data002", 100).missing());
  EXPECT_FALSE(storage.writeAll("stars", "{}"));
  EXPECT_NE(storage.lastError().find("no folder"), std::string::npos);
  EXPECT_FALSE(storage.rename("data002", "data002.bad"));
  fs::current_path(before);
  EXPECT_EQ(cwd.read("data002"), "someone else's");
  EXPECT_FALSE(cwd.exists("stars"));
  EXPECT_FALSE(cwd.exists("data002.bad"));
}

}  // namespace
}  // namespace bf
