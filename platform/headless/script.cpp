/*
 * Parses a headless script into a list of commands, one per line that holds any words. parseScript
 * cuts the text into lines, drops comments and takes the first word as the command; parseLine then
 * reads the arguments into a ScriptCommand. Helpers report trouble as the tail of a sentence, to
 * which parseScript adds the line number and the offending word. Parsing works on views into the
 * caller's text, and what a command keeps is copied into its own strings.
 */
#include "platform/headless/script.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/common/controls.hpp"

namespace bf {

namespace {

constexpr long kMaxWait = 100'000'000;
constexpr double kMaxCoordinate = 100'000;

// Keys that only ever strike (one frame); the game's controls (the arrows,
// Space, a controller's buttons...) may also be held down and let go.
bool isStrikeOnlyKey(const std::string& name) {
  for (const char* key : {"back", "escape", "ctrl+z", "ctrl+y", "ctrl+shift+z"})
    if (name == key) return true;
  return false;
}

// Carriage returns count as blanks, so scripts with Windows line ends parse the same.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Splits off the first word of `rest`.
std::string_view word(std::string_view& rest) {
  // Returns an empty view when no words are left, which callers use to detect a missing argument.
  // The result points into the script text and copies nothing.
  rest = trim(rest);
  std::size_t end = rest.find_first_of(" \t");
  if (end == std::string_view::npos) end = rest.size();
  std::string_view w = rest.substr(0, end);
  rest.remove_prefix(end);
  return w;
}

// The whole word must be a finite number within the coordinate limit: "12.5" passes, while "12px",
// "nan" and "200000" fail. The copy is needed because strtod wants a terminated string and a view
// has no terminator. On failure out may already have been changed.
bool number(std::string_view text, double& out) {
  if (text.empty()) return false;
  std::string s(text);
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out) && std::fabs(out) <= kMaxCoordinate;
}

std::optional<std::string> parsePoint(std::string_view rest, ScriptCommand& c) {
  // The || runs left to right, so X is taken off rest before Y.
  if (!number(word(rest), c.x) || !number(word(rest), c.y)) return "expects two numbers X Y";
  if (!trim(rest).empty()) return "has extra words after X Y";
  return std::nullopt;
}

// Returns nothing on success, otherwise the end of an error message. The command may be partly
// filled in when there is an error, so the caller must drop it.
std::optional<std::string> parseLine(std::string_view op, std::string_view rest, ScriptCommand& c) {
  using Op = ScriptCommand::Op;
  if (op == "wait") {
    c.op = Op::Wait;
    const std::string_view n = word(rest);
    // from_chars stops at the first character that is no digit: for "12.5" it reads 12 and leaves
    // r.ptr at the dot, short of the end, so the line is refused.
    auto r = std::from_chars(n.data(), n.data() + n.size(), c.count);
    if (n.empty() || r.ec != std::errc() || r.ptr != n.data() + n.size() || c.count < 0 ||
        c.count > kMaxWait || !trim(rest).empty())
      return "expects a whole number of frames";
    return std::nullopt;
  }
  // The comma sets the op first and then returns the result of parsePoint.
  if (op == "move") return c.op = Op::Move, parsePoint(rest, c);
  if (op == "press") return c.op = Op::Press, parsePoint(rest, c);
  if (op == "release") return c.op = Op::Release, parsePoint(rest, c);
  if (op == "tap") return c.op = Op::Tap, parsePoint(rest, c);
  if (op == "key") {
    c.op = Op::Key;
    c.text = std::string(word(rest));
    const std::string_view how = word(rest);
    const bool control = controlNamed(c.text).has_value();
    if ((!control && !isStrikeOnlyKey(c.text)) || !trim(rest).empty())
      return "expects a key: back, escape, ctrl+z, ctrl+y, ctrl+shift+z, left, right, up, down, "
             "a, d, space, enter, pageup, pagedown, pad-left, pad-right, pad-up, pad-down, "
             "pad-a, pad-b or pad-start, then down, up or nothing";
    if (how.empty()) return std::nullopt;
    // Strike-only keys such as escape cannot be held, so they are refused even with a valid down
    // or up.
    if (!control || (how != "down" && how != "up"))
      return "expects down or up after " + c.text + ", or nothing";
    c.count = how == "down" ? 1 : -1;
    return std::nullopt;
  }
  if (op == "stick") {
    c.op = Op::Stick;
    // parsePoint lets through far larger values, so the stick's narrower range is checked
    // afterwards.
    if (auto problem = parsePoint(rest, c)) return problem;
    if (std::fabs(c.x) > 1 || std::fabs(c.y) > 1) return "expects X and Y from -1 to 1";
    return std::nullopt;
  }
  if (op == "prompt-default") {
    c.op = Op::PromptDefault;
    if (!trim(rest).empty()) return "takes nothing after it";
    return std::nullopt;
  }
  if (op == "prompt") {
    // An empty answer is allowed here, and blanks inside the answer are kept.
    c.op = Op::Prompt;
    c.text = std::string(trim(rest));
    return std::nullopt;
  }
  if (op == "arrive") {
    c.op = Op::Arrive;
    c.text = std::string(trim(rest));
    if (c.text.empty()) return "expects a share code";
    return std::nullopt;
  }
  if (op == "dump" || op == "screenshot") {
    c.op = op == "dump" ? Op::Dump : Op::Screenshot;
    c.text = std::string(trim(rest));
    if (c.text.empty()) return "expects a file name";
    return std::nullopt;
  }
  if (op == "background") {
    c.op = Op::Background;
    if (!trim(rest).empty()) return "takes no words";
    return std::nullopt;
  }
  if (op == "autoplay") {
    c.op = Op::Autoplay;
    const std::string_view v = word(rest);
    if ((v != "on" && v != "off") || !trim(rest).empty()) return "expects on or off";
    c.on = v == "on";
    return std::nullopt;
  }
  return "is not a command";
}

// A word of the script as a message can show it: up to the first control
// character (a stray carriage return, a form feed), and not too long.
std::string echoed(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::size_t end = 0;
  while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x20 && text[end] != 0x7f)
    ++end;
  // If the cut lands inside a multi-byte character, the loop steps back to its first byte and
  // leaves the whole character out. With a two-byte character at bytes 39 and 40, shown goes from
  // 40 to 39.
  std::size_t shown = std::min(end, kShown);
  // Never half a UTF-8 character.
  while (shown > 0 && shown < text.size() &&
         (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80)
    --shown;
  return std::string(text.substr(0, shown)) + (shown < text.size() ? "..." : "");
}

}  // namespace

ParsedScript parseScript(std::string_view text) {
  ParsedScript result;
  int lineNo = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(0, end);
    // The last line may have no newline; end + 1 would then pass the end of the text, which
    // remove_prefix does not allow.
    text.remove_prefix(std::min(text.size(), end + 1));
    ++lineNo;
    if (const auto hash = line.find('#'); hash != std::string_view::npos) {
      // '#' starts a comment, except inside a prompt answer.
      if (trim(line).rfind("prompt", 0) != 0) line = line.substr(0, hash);
    }
    std::string_view rest = line;
    const std::string_view op = word(rest);
    // Blank and comment lines yield no command but have already been counted, so reported numbers
    // match the script.
    if (op.empty()) continue;
    ScriptCommand c;
    c.line = lineNo;
    if (auto problem = parseLine(op, rest, c)) {
      result.error = ScriptError{
          lineNo, "line " + std::to_string(lineNo) + ": '" + echoed(op) + "' " + *problem};
      // The commands read before the bad line stay in the result, so a caller must check error
      // before running them.
      return result;
    }
    result.commands.push_back(std::move(c));
  }
  return result;
}

}  // namespace bf
