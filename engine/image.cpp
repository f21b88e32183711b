/*
 * Converts between PNG and RGBA pixels through the stb libraries. Saving encodes the whole picture
 * in memory before opening the file, so a failed encoding leaves an existing file untouched.
 */
#include "engine/image.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstring>

namespace bf {

Image loadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The 4 asks for RGBA whatever the file holds. A failed decode gives an empty 0x0 image.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  Image image;
  if (data == nullptr) return image;
  image.width = w;
  image.height = h;
  image.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return image;
}

namespace {

void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
  std::vector<std::uint8_t> out;
  // The last argument is the row stride in bytes: 40 for an image 10 pixels wide.
  stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4, image.rgba.data(),
                         image.width * 4);
  return out;
}

// Every write and the close are checked: a full disk is a failed save, not
// a truncated picture reported as written.
bool savePng(const std::string& path, const Image& image) {
  const std::vector<std::uint8_t> bytes = encodePng(image);
  if (bytes.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool flushed = std::fflush(file) == 0;
  // The close runs even after a failed write, so the handle is released either way.
  const bool closed = std::fclose(file) == 0;
  return written && flushed && closed;
}

}  // namespace bf
