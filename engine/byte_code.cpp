/*
 * Packs numbers and bytes for storage and pasting: a bitwise checksum, a varint writer, and a
 * base64url encoder and decoder that share one alphabet.
 */
#include "engine/byte_code.hpp"

#include <algorithm>

namespace bf {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

}  // namespace

std::uint32_t crc32(const std::uint8_t* data, std::size_t n) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // The bracket is all ones when the low bit is set and 0 otherwise, so the polynomial goes in
    // without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putVarint(std::vector<std::uint8_t>& out, std::uint64_t v) {
  while (v >= 0x80) {
    // The cast keeps the low 8 bits: 300 goes out as 0xAC, 0x02.
    out.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(v));
}

std::string toBase64Url(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t chunk = 0;
    for (std::size_t k = 0; k < 3; ++k) chunk = chunk << 8 | (k < n ? bytes[i + k] : 0);
    // n bytes give n + 1 characters: the single byte 0xFF becomes "_w".
    for (std::size_t k = 0; k <= n; ++k) out += kAlphabet[(chunk >> (18 - 6 * k)) & 63];
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> fromBase64Url(std::string_view text) {
  // One character left over holds 6 bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::vector<std::uint8_t> out;
  std::uint32_t chunk = 0;
  int bits = 0;
  for (char c : text) {
    // The length 64 leaves out the array's closing NUL.
    const char* at = std::char_traits<char>::find(kAlphabet, 64, c);
    if (at == nullptr) return std::nullopt;
    chunk = (chunk << 6) | static_cast<std::uint32_t>(at - kAlphabet);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>(chunk >> bits));
      chunk &= (1u << bits) - 1;
    }
  }
  return out;
}

}  // namespace bf
