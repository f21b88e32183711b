/*
 * Turns the command line into a RunOptions, stopping at the first bad argument and returning its
 * message; options read before that stay changed.
 */
#include "tests/reliability/run_options.hpp"

#include <charconv>
#include <cstring>

namespace bf::reliability {

namespace {

template <class T>
bool parseWhole(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  // Both tests are needed: "12x" parses as 12 but leaves r.ptr at the x, while an empty or
  // overflowing text sets ec.
  const auto r = std::from_chars(text, end, out);
  return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

std::optional<std::string> parseRunOptions(int argc, char** argv, RunOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--verbose") {
      options.verbose = true;
      continue;
    }
    if (arg == "--frames") {
      if (value == nullptr || !parseWhole(value, options.frames) || options.frames < 1)
        return "--frames needs a whole number of frames";
    } else if (arg == "--seed") {
      if (value == nullptr || !parseWhole(value, options.seed))
        return "--seed needs a whole number";
    } else {
      return "unknown option " + arg + " (use --frames N, --seed N, --verbose)";
    }
    // Steps over the value just used; --verbose has none and continues before this.
    ++i;
  }
  return std::nullopt;
}

}  // namespace bf::reliability
