#include "platform/common/directory_storage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace bf {

namespace {

// Only plain file names: the data directory is the one place the game writes.
bool plainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name != "." && name != "..";
}

bool writeFully(int fd, std::string_view text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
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

}  // namespace

DirectoryStorage::DirectoryStorage(std::string root) : root_(std::move(root)) {
  ::mkdir(root_.c_str(), 0755);
}

std::string DirectoryStorage::pathOf(const std::string& name) const {
  return root_ + "/" + name;
}

bool DirectoryStorage::exists(const std::string& name) const {
  struct stat st {};
  return plainName(name) && ::stat(pathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> DirectoryStorage::readAll(const std::string& name) const {
  if (!plainName(name)) return std::nullopt;
  std::ifstream in(pathOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool DirectoryStorage::writeAll(const std::string& name, std::string_view text) {
  if (!plainName(name)) {
    lastError_ = "not a plain file name: " + name;
    return false;
  }
  const std::string target = pathOf(name);
  const std::string temp = target + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    lastError_ = std::strerror(errno);
    return false;
  }
  const bool written = writeFully(fd, text) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  ::close(fd);
  if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
    lastError_ = std::strerror(written ? errno : writeErrno);
    ::unlink(temp.c_str());
    return false;
  }
  if (afterWrite) afterWrite();
  return true;
}

bool DirectoryStorage::rename(const std::string& from, const std::string& to) {
  if (!plainName(from) || !plainName(to)) return false;
  if (::rename(pathOf(from).c_str(), pathOf(to).c_str()) != 0) {
    lastError_ = std::strerror(errno);
    return false;
  }
  if (afterWrite) afterWrite();
  return true;
}

}  // namespace bf
