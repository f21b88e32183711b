#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bf {

// One line of a headless script.
struct ScriptCommand {
  enum class Op {
    Wait,
    Move,
    Press,
    Release,
    Tap,
    Key,
    Prompt,
    PromptDefault,
    Dump,
    Screenshot,
    Autoplay,
    Background,
    Arrive,
    Stick
  };
  Op op = Op::Wait;
  long count = 0;       // wait; key: 0 struck for a frame, 1 held down, -1 let go
  double x = 0, y = 0;  // move, press, release, tap; stick (each -1..1)
  std::string text;     // key name, prompt answer, file name
  bool on = false;      // autoplay
  int line = 0;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses a whole script; the first bad line stops it with an error.
struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::optional<ScriptError> error;
};

ParsedScript parseScript(std::string_view text);

}  // namespace bf
