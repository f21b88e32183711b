/*
 * Builds the page's JSON in two passes. The app state first describes itself into a scratch
 * object, then the runtime's values and a fixed choice of the described fields go into the result,
 * in the order they are added.
 */
#include "app/page_state.hpp"

#include <nlohmann/json.hpp>

#include "engine/runtime.hpp"
#include "engine/services.hpp"
#include "platform/headless/json_fields.hpp"
#include "play/level_end.hpp"

namespace bf {

namespace {

// The spelling must match what describe writes: a name it did not write is left out of the JSON
// without an error.
constexpr const char* kStateFields[] = {
    "levelNum",   "levelReached", "starsCount",    "rateMeCount", "brickCount", "audioState",
    "musicState", "vibration",    "reducedMotion", "brickMarks",  "serves"};

}  // namespace

std::string describeForPage(Runtime& runtime) {
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
  JsonFields fields(state);
  runtime.app().describe(fields);

  nlohmann::ordered_json out;
  out["screen"] = runtime.screen().name();
  out["frame"] = runtime.frames();
  // The screen's own frames stand still while it is frozen (paused).
  out["screenFrame"] = runtime.screen().frame();
  out["paused"] = runtime.screen().frozen();
  out["gameOver"] = runtime.screen().exists<GameOver>();
  out["ms"] = runtime.services().clock.ms();
  for (const char* name : kStateFields)
    if (state.contains(name)) out[name] = state[name];
  return out.dump();
}

}  // namespace bf
