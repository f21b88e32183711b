/*
 * Turns the command line into RunOptions, stopping at the first bad argument with a message for
 * the user. Options not given keep the values the caller put in beforehand, which is how each
 * program sets its own default number of frames.
 */
#include "tests/reliability/run_options.hpp"

#include <charconv>
#include <cstring>
#include <string>

namespace bf::reliability {

namespace {

template <class T>
bool parseWhole(const char* text, T& out) {
  // The whole text must be used up: "12x" stops at the x and fails, as do an empty text, a leading
  // space or plus sign, and a number too large for T.
  const char* end = text + std::strlen(text);
  const auto r = std::from_chars(text, end, out);
  return r.ec == std::errc() && r.ptr == end;
}

bool parseLevels(const std::string& text, RunOptions& options) {
  // "3-10" splits into 3 and 10. A single number has no dash and is refused, and "-3-5" fails on
  // its empty first half.
  const auto dash = text.find('-');
  if (dash == std::string::npos) return false;
  const std::string first = text.substr(0, dash), last = text.substr(dash + 1);
  return parseWhole(first.c_str(), options.firstLevel) &&
         parseWhole(last.c_str(), options.lastLevel) && options.firstLevel >= 1 &&
         options.firstLevel <= options.lastLevel && options.lastLevel <= 64;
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
    } else if (arg == "--levels") {
      if (value == nullptr || !parseLevels(value, options))
        return "--levels needs a range of levels A-B within 1-64";
    } else {
      return "unknown option " + arg + " (use --frames N, --seed N, --levels A-B, --verbose)";
    }
    // Steps over the value just used; --verbose has none and skips this with its continue.
    ++i;
  }
  return std::nullopt;
}

}  // namespace bf::reliability
