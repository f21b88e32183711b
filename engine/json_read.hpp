#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace bf {

// Every file the game reads as JSON nests a few levels at most. Copying,
// comparing and writing a document recurse once a level, so a file of
// thousands of nested brackets is refused before it is parsed.
constexpr int kJsonMaxDepth = 64;

// Whether the text opens more than `maxDepth` arrays or objects inside one
// another; brackets within strings do not count.
bool jsonNestsDeeperThan(std::string_view text, int maxDepth = kJsonMaxDepth);

// The parsed text, or a discarded value when it is not JSON or nests too deep.
nlohmann::json parseBoundedJson(std::string_view text, int maxDepth = kJsonMaxDepth);

}  // namespace bf
