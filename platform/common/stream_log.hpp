#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/services.hpp"

namespace bf {

// Log lines to a stream (stderr by default), optionally also kept in memory
// for tests to read.
class StreamLog : public Log {
 public:
  explicit StreamLog(std::FILE* stream = stderr, bool keep = false)
      : stream_(stream), keep_(keep) {}

  void info(std::string_view line) override { write("info", line); }
  void warn(std::string_view line) override { write("warning", line); }
  void error(std::string_view line) override { write("error", line); }

  const std::vector<std::string>& lines() const { return lines_; }
  bool quiet = false;  // info lines are not printed, warnings and errors are

 private:
  void write(const char* level, std::string_view line);
  std::FILE* stream_;
  bool keep_;
  std::vector<std::string> lines_;
};

}  // namespace bf
