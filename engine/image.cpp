#include "engine/image.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bf {

namespace {

std::uint32_t bigEndian(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The row from its filtered form, `bpp` bytes a pixel, the row above
// already unfiltered (null for the first).
void unfilterRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above,
                 std::size_t length, std::size_t bpp) {
  static const std::vector<std::uint8_t> none(std::size_t{4} << 14);
  const std::uint8_t* up = above != nullptr ? above : none.data();
  switch (filter) {
    case 1:
      for (std::size_t i = bpp; i < length; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + row[i - bpp]);
      break;
    case 2:
      for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + up[i]);
      break;
    case 3:
      for (std::size_t i = 0; i < length; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0;
        row[i] = static_cast<std::uint8_t>(row[i] + (a + up[i]) / 2);
      }
      break;
    case 4:
      for (std::size_t i = 0; i < length; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0, b = up[i], c = i >= bpp ? up[i - bpp] : 0;
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        row[i] = static_cast<std::uint8_t>(row[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
      }
      break;
    default:
      break;
  }
}

// The game's own images, written by its art tools: 8 bits a channel, not
// interlaced, RGBA or a palette (a layer: 1920x2240 is 17 MB as RGBA).
// Decoded with one image-sized buffer beside the result rather than the
// general decoder's several; anything else is left to it (false).
bool loadPlainPng(const std::vector<std::uint8_t>& file, Image& image) {
  static constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  if (file.size() < 33 || std::memcmp(file.data(), kSignature, 8) != 0) return false;
  const std::uint8_t* ihdr = file.data() + 16;
  const std::uint32_t width = bigEndian(ihdr), height = bigEndian(ihdr + 4);
  const int depth = ihdr[8], type = ihdr[9], interlace = ihdr[12];
  if (depth != 8 || (type != 3 && type != 6) || interlace != 0 || width == 0 || height == 0 ||
      width > (1u << 14) || height > (1u << 14))
    return false;
  std::uint8_t palette[256][4] = {};
  for (auto& entry : palette) entry[3] = 255;
  std::vector<std::uint8_t> packed;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::size_t length = bigEndian(&file[at]);
    if (length > file.size() - at - 12) return false;
    const std::uint8_t* name = &file[at + 4];
    const std::uint8_t* data = name + 4;
    if (std::memcmp(name, "PLTE", 4) == 0) {
      for (std::size_t i = 0; i < length / 3 && i < 256; ++i)
        std::memcpy(palette[i], data + 3 * i, 3);
    } else if (std::memcmp(name, "tRNS", 4) == 0) {
      for (std::size_t i = 0; i < length && i < 256; ++i) palette[i][3] = data[i];
    } else if (std::memcmp(name, "IDAT", 4) == 0) {
      packed.insert(packed.end(), data, data + length);
    } else if (std::memcmp(name, "IEND", 4) == 0) {
      break;
    }
    at += length + 12;
  }
  if (packed.empty()) return false;
  const std::size_t bpp = type == 6 ? 4 : 1, stride = width * bpp;
  const std::size_t rawSize = (stride + 1) * height;
  int unpackedSize = 0;
  char* raw = stbi_zlib_decode_malloc_guesssize_headerflag(
      reinterpret_cast<const char*>(packed.data()), static_cast<int>(packed.size()),
      static_cast<int>(rawSize), &unpackedSize, 1);
  if (raw == nullptr) return false;
  auto* rows = reinterpret_cast<std::uint8_t*>(raw);
  const bool whole = static_cast<std::size_t>(unpackedSize) >= rawSize;
  for (std::size_t y = 0; whole && y < height; ++y) {
    std::uint8_t* row = rows + y * (stride + 1);
    unfilterRow(row[0], row + 1, y > 0 ? row + 1 - (stride + 1) : nullptr, stride, bpp);
  }
  if (whole) {
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t y = 0; y < height; ++y) {
      const std::uint8_t* row = rows + y * (stride + 1) + 1;
      std::uint8_t* out = image.rgba.data() + y * width * 4;
      if (type == 6)
        std::memcpy(out, row, stride);
      else
        for (std::size_t x = 0; x < width; ++x) std::memcpy(out + 4 * x, palette[row[x]], 4);
    }
  }
  stbi_image_free(raw);
  return whole;
}

std::vector<std::uint8_t> fileBytes(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  std::uint8_t chunk[1 << 16];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(file);
  return bytes;
}

}  // namespace

Image loadPng(const std::string& path) {
  const std::vector<std::uint8_t> file = fileBytes(path);
  Image image;
  if (file.empty() || loadPlainPng(file, image)) return image;
  int w = 0, h = 0, channels = 0;
  unsigned char* data =
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels, 4);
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
  const bool closed = std::fclose(file) == 0;
  return written && flushed && closed;
}

}  // namespace bf
