/*
 * Declares an in-memory RGBA picture, its conversion to and from PNG bytes, and byte-level file
 * access; decoding and reading return an optional, so test it before use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace art {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // straight alpha, rows top to bottom
};

std::vector<std::uint8_t> encodePng(const RgbaImage& image);
std::optional<RgbaImage> decodePng(const std::vector<std::uint8_t>& bytes);
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> readFile(const std::string& path);

}  // namespace art
