#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small pieces the game's binary formats share: a checksum, variable-length
// numbers and the URL-safe text form that codes are pasted as.
namespace bf {

// CRC-32 (the zlib polynomial) of n bytes.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n);

// An unsigned number in 7-bit groups, the lowest first, the top bit set on all
// but the last.
void putVarint(std::vector<std::uint8_t>& out, std::uint64_t v);

// base64url without padding.
std::string toBase64Url(const std::vector<std::uint8_t>& bytes);
// Nothing when the text holds a character outside the alphabet or cannot be
// the form of any bytes.
std::optional<std::vector<std::uint8_t>> fromBase64Url(std::string_view text);

}  // namespace bf
