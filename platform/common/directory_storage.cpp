#include "platform/common/directory_storage.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace bf {

namespace {

constexpr int kTempAttempts = 100;
constexpr const char* kNoFolder = "no folder was found to keep saved games in";

// Only plain file names: the data directory is the one place the game writes.
bool plainName(const std::string& name) {
  // A separator or ".." would let a name reach outside the folder.
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name != "." && name != "..";
}

bool writeFully(int fd, std::string_view text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    // write may take only part of the text, so the rest is sent in further rounds; a call
    // interrupted by a signal is simply repeated.
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "<name>.tmp-<pid>-<n>", the name a save's temporary file gets: the name
// it saves and the writer's process id.
struct TempName {
  std::string_view saved;
  long pid = 0;
};

std::optional<TempName> tempNameOf(std::string_view entry) {
  const std::size_t mark = entry.rfind(DirectoryStorage::kTempMark);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  const std::string_view tail = entry.substr(mark + std::strlen(DirectoryStorage::kTempMark));
  const std::size_t dash = tail.find('-');
  if (dash == std::string_view::npos || dash > 9 || !allDigits(tail.substr(0, dash)) ||
      !allDigits(tail.substr(dash + 1)))
    return std::nullopt;
  return TempName{entry.substr(0, mark), std::stol(std::string(tail.substr(0, dash)))};
}

// This process's own leftovers are stale too: it is not in a save when it
// looks (an earlier process may have had the same id, as in a container).
bool stillRunning(long pid) {
  if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Moves `from` to `to` unless something is already under `to`.
int renameNoReplace(const char* from, const char* to) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;  // else the file system cannot: check
#endif
  struct stat st {};
  // lstat looks at the entry itself, so a dangling link under `to` counts as taken too.
  if (::lstat(to, &st) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from, to);
}

}  // namespace

DirectoryStorage::DirectoryStorage(std::string root) : root_(std::move(root)) {
  if (!available()) return;
  ::mkdir(root_.c_str(), 0755);
  takeLock();
}

DirectoryStorage::~DirectoryStorage() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

// A lock of the process (fcntl), so that a test's second game on the same
// folder within one process shares it, while any other process is kept out.
// A folder where no lock file can be made has no other writer to fear: its
// writes fail on their own.
void DirectoryStorage::takeLock() {
#ifndef __EMSCRIPTEN__
  lockFd_ = ::open(pathOf(kLockFile).c_str(),
                   O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (lockFd_ < 0) return;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(lockFd_, F_SETLK, &lock) == 0 || (errno != EACCES && errno != EAGAIN)) return;
  std::string who = "another copy of the game";
  if (::fcntl(lockFd_, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK)
    who += " (process " + std::to_string(lock.l_pid) + ")";
  writerElsewhere_ = who + " is saving in " + root_;
#endif
}

bool DirectoryStorage::refused() {
  if (writerElsewhere_.empty()) return false;
  lastError_ = writerElsewhere_;
  return true;
}

std::string DirectoryStorage::describe() const {
  return available() ? root_ : "no folder";
}

std::string DirectoryStorage::pathOf(const std::string& name) const {
  return root_ + "/" + name;
}

int DirectoryStorage::removeStaleTemps(const std::function<bool(std::string_view)>& ours) {
  if (!available() || !writerElsewhere_.empty()) return 0;
  DIR* dir = ::opendir(root_.c_str());
  if (dir == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const auto temp = tempNameOf(name);
    const bool stale = temp && ours(temp->saved) && !stillRunning(temp->pid);
    const std::string_view base = std::string_view(name).substr(0, name.size() - 4);
    const bool oldTemp = name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0 &&
                         ours(base) && exists(std::string(base));
    if (!stale && !oldTemp) continue;
    struct stat st {};
    if (::lstat(pathOf(name).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    if (::unlink(pathOf(name).c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

bool DirectoryStorage::exists(const std::string& name) const {
  struct stat st {};
  return available() && plainName(name) && ::stat(pathOf(name).c_str(), &st) == 0 &&
         S_ISREG(st.st_mode);
}

FileRead DirectoryStorage::read(const std::string& name, std::size_t maxBytes) const {
  if (!available() || !plainName(name)) return {};
  return readRegularFile(pathOf(name), maxBytes);
}

// A fresh name each time, made only if nothing at all is there: not a file,
// not a link (followed or dangling), not a FIFO.
int DirectoryStorage::createTemp(const std::string& name, std::string& tempPath) {
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    tempPath =
        pathOf(name) + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(tempsMade_++);
    const int fd =
        ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Success, or any error but a taken name, ends the search; tempsMade_ has already moved on, so
    // a retry uses the next number.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool DirectoryStorage::writeAll(const std::string& name, std::string_view text) {
  if (!available()) {
    lastError_ = kNoFolder;
    return false;
  }
  if (refused()) return false;
  if (!plainName(name)) {
    lastError_ = "not a plain file name: " + name;
    return false;
  }
  std::string temp;
  const int fd = createTemp(name, temp);
  if (fd < 0) {
    lastError_ = std::strerror(errno);
    return false;
  }
  const bool written = writeFully(fd, text) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  const int closeErrno = errno;
  if (!written || !closed || ::rename(temp.c_str(), pathOf(name).c_str()) != 0) {
    lastError_ = std::strerror(!written ? writeErrno : !closed ? closeErrno : errno);
    ::unlink(temp.c_str());
    return false;
  }
  if (afterWrite) afterWrite();
  return true;
}

bool DirectoryStorage::rename(const std::string& from, const std::string& to) {
  if (!available()) {
    lastError_ = kNoFolder;
    return false;
  }
  if (!plainName(from) || !plainName(to) || refused()) return false;
  if (renameNoReplace(pathOf(from).c_str(), pathOf(to).c_str()) != 0) {
    lastError_ = std::strerror(errno);
    return false;
  }
  if (afterWrite) afterWrite();
  return true;
}

}  // namespace bf
