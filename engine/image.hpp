#pragma once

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

Image loadPng(const std::string& path);
bool savePng(const std::string& path, const Image& image);
std::vector<std::uint8_t> encodePng(const Image& image);

}  // namespace bf
