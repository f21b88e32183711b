/*
 * Reads a whole file into memory through POSIX calls, keeping a missing file apart from one that
 * is there but cannot be read. The path is opened first and judged by fstat on the descriptor, so
 * the type and size checks apply to the very file that is then read.
 */
#include "engine/file_read.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bf {

namespace {

FileRead unreadable(std::string problem) {
  return {ReadStatus::Unreadable, {}, std::move(problem)};
}

// Closes the descriptor however the read ends.
struct FdCloser {
  int fd;
  ~FdCloser() { ::close(fd); }
};

}  // namespace

FileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so that opening a FIFO with no writer returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // A default FileRead already says Missing; other errors, such as a refused permission, become
    // Unreadable.
    if (errno == ENOENT) return {};
    return unreadable(std::strerror(errno));
  }
  const FdCloser closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return unreadable(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return unreadable("it is not a regular file");
  const auto size = static_cast<std::size_t>(st.st_size);
  if (st.st_size < 0 || size > maxBytes) {
    FileRead large = unreadable("it is larger than " + std::to_string(maxBytes) + " bytes");
    large.tooLarge = true;
    return large;
  }
  FileRead result{ReadStatus::Ok, std::string(size, '\0'), {}};
  std::size_t got = 0;
  // One read may give less than asked, so each continues at `got`. A file cut short since fstat is
  // an error.
  while (got < size) {
    const ssize_t n = ::read(fd, result.text.data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return unreadable(std::strerror(errno));
    if (n == 0) return unreadable("the read came back short");
    got += static_cast<std::size_t>(n);
  }
  return result;
}

std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (text.substr(0, kMark.size()) == kMark) text.remove_prefix(kMark.size());
  return text;
}

}  // namespace bf
