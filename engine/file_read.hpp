#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bf {

// What reading a file gave. A file that is there but could not be read is
// not the same as no file: whoever would write over it must not.
enum class ReadStatus { Ok, Missing, Unreadable };

struct FileRead {
  ReadStatus status = ReadStatus::Missing;
  std::string text;     // the content, when Ok
  std::string problem;  // why it could not be read, when Unreadable
  // Unreadable only for its size: a regular file larger than the bound,
  // which is surely not what its reader wrote and can be set aside by name.
  bool tooLarge = false;

  bool ok() const { return status == ReadStatus::Ok; }
  bool missing() const { return status == ReadStatus::Missing; }
  bool unreadable() const { return status == ReadStatus::Unreadable; }
};

// Reads a regular file of at most `maxBytes`, without ever blocking: a FIFO,
// a device or a socket under that path is refused before a byte is read,
// and so is a larger file, which is never read into memory.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes);

// The text without the UTF-8 byte order mark some editors put in front.
std::string_view withoutByteOrderMark(std::string_view text);

}  // namespace bf
