/*
 * Counts open brackets in one pass over the text and parses only what passes that check.
 */
#include "engine/json_read.hpp"

namespace bf {

bool jsonNestsDeeperThan(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      // Skips the bracket tests inside strings; the escape flag keeps \" from ending one.
      continue;
    }
    if (c == '"') inString = true;
    if (c == '[' || c == '{') {
      if (++depth > maxDepth) return true;
    }
    if (c == ']' || c == '}') --depth;
  }
  return false;
}

nlohmann::json parseBoundedJson(std::string_view text, int maxDepth) {
  if (jsonNestsDeeperThan(text, maxDepth))
    return nlohmann::json(nlohmann::json::value_t::discarded);
  // The last argument turns off exceptions, so bad text also comes back discarded.
  return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace bf
