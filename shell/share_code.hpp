#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/level_format.hpp"

namespace bf {

// A layout as a short text a player can pass on: "BF-" and the base64url
// form (no padding) of a version byte, the packed layout and a CRC-32 of
// both. The packing lists each colour once and writes every brick as its
// step from the one before, with runs of equal steps folded into one byte,
// so rows of alike bricks take a few bytes.
constexpr const char* kShareCodePrefix = "BF-";
constexpr int kShareCodeVersion = 1;

// Nothing when the layout cannot be written as a code: a position or a
// colour that is not a whole number in range, or more bricks than a level
// may have.
std::optional<std::string> encodeShareCode(const std::vector<BrickRecord>& bricks);

struct ShareCodeRead {
  std::vector<BrickRecord> bricks;
  std::string error;  // empty when the code was read
  int leftOut = 0;    // bricks outside the room, which the editor does not keep
};
// A code as pasted (see cleanPastedCode). A damaged or foreign code, or one
// with no bricks the editor keeps, gives an error for the player and no
// bricks.
ShareCodeRead decodeShareCode(std::string_view pasted);

// The text of a code around packed bytes: the version, the bytes, their
// checksum.
std::string wrapShareCode(const std::vector<std::uint8_t>& packed, int version);

// Whether a typed answer is meant as a share code (it starts "BF-" once
// cleaned as a paste).
bool looksLikeShareCode(std::string_view answer);

}  // namespace bf
