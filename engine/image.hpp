#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bf {

// An RGBA image with straight alpha, 8 bits a channel, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool empty() const { return width == 0 || height == 0; }
};

// An image of a palette of up to 256 colours (RGBA, straight alpha), one
// index a texel: a quarter of its size as RGBA.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> index;
  std::array<std::array<std::uint8_t, 4>, 256> palette{};

  bool empty() const { return width == 0 || height == 0; }
  Image expanded() const;
};

Image loadPng(const std::string& path);
// The indices and palette of a PNG stored with a palette (8 bits an index,
// not interlaced); empty for any other (read it with loadPng).
IndexedImage loadIndexedPng(const std::string& path);
bool savePng(const std::string& path, const Image& image);
std::vector<std::uint8_t> encodePng(const Image& image);

}  // namespace bf
