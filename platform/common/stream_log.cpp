/*
 * Builds one prefixed text per log line, keeps it even when quiet stops its printing, and flushes
 * after each printed line.
 */
#include "platform/common/stream_log.hpp"

#include <cstring>

namespace bf {

void StreamLog::write(const char* level, std::string_view line) {
  std::string text = std::string("brickfall: ") + level + ": ";
  text.append(line);
  if (keep_) lines_.push_back(text);
  if (stream_ != nullptr && !(quiet && std::strcmp(level, "info") == 0)) {
    std::fprintf(stream_, "%s\n", text.c_str());
    std::fflush(stream_);
  }
}

}  // namespace bf
