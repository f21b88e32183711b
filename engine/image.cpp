/*
 * Loads PNGs as RGBA or as palette indices, and writes RGBA back as PNG. Both loaders try
 * unpackPlainPng first: it gathers the chunks, inflates them into one buffer and unfilters the
 * rows there. loadPng then expands the rows to RGBA, while loadIndexedPng copies indices and
 * palette unchanged. Only loadPng falls back on stb_image's decoder, and a failed load is an image
 * whose empty() is true.
 */
#include "engine/image.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <array>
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
  // Zeros stand in for the row above the first. Their 65536 bytes match the longest row accepted,
  // 16384 pixels of 4 bytes.
  static const std::vector<std::uint8_t> none(std::size_t{4} << 14);
  const std::uint8_t* up = above != nullptr ? above : none.data();
  switch (filter) {
    case 1:
      // The first pixel has no left neighbour and stays as stored. Going left to right matters, as
      // row[i - bpp] must already be unfiltered.
      for (std::size_t i = bpp; i < length; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + row[i - bpp]);
      break;
    case 2:
      for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + up[i]);
      break;
    case 3:
      for (std::size_t i = 0; i < length; ++i) {
        // The sum is taken as int, so 200 and 100 average to 150 instead of wrapping at 256 first.
        const int a = i >= bpp ? row[i - bpp] : 0;
        row[i] = static_cast<std::uint8_t>(row[i] + (a + up[i]) / 2);
      }
      break;
    case 4:
      for (std::size_t i = 0; i < length; ++i) {
        // Left, above and above-left; the one nearest to a + b - c is added, ties going to a, then
        // b. With a = 10, b = 20 and c = 12, p is 18 and the distances are 8, 2 and 6, so b is
        // taken.
        const int a = i >= bpp ? row[i - bpp] : 0, b = up[i], c = i >= bpp ? up[i - bpp] : 0;
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        row[i] = static_cast<std::uint8_t>(row[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
      }
      break;
    default:
      // Filter 0 ends here: its bytes are stored as they are.
      break;
  }
}

// A PNG of the game's own, written by its art tools: 8 bits a channel, not
// interlaced, RGBA or a palette, unpacked and unfiltered in place.
struct UnpackedPng {
  std::uint32_t width = 0, height = 0;
  int type = 0;
  std::array<std::array<std::uint8_t, 4>, 256> palette{};
  std::uint8_t* raw = nullptr;  // rows, each led by its filter's byte
  UnpackedPng() = default;
  UnpackedPng(const UnpackedPng&) = delete;
  UnpackedPng& operator=(const UnpackedPng&) = delete;
  ~UnpackedPng() { stbi_image_free(raw); }

  // Bytes of pixels in a row, without the filter byte that row() steps over: at a stride of 4, row
  // 2 starts at 2 * 5 + 1 = 11.
  std::size_t stride() const { return width * (type == 6 ? 4 : 1); }
  const std::uint8_t* row(std::size_t y) const { return raw + y * (stride() + 1) + 1; }
};

// Unpacks a PNG of the game's own (a layer: 1920x2240 is 17 MB as RGBA)
// with one buffer of its bytes as stored; anything else is left to the
// general decoder (false).
bool unpackPlainPng(const std::vector<std::uint8_t>& file, UnpackedPng& png) {
  static constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  // 33 bytes are the signature and a whole IHDR chunk (8 + 25), so the fixed offsets read below
  // lie inside the file.
  if (file.size() < 33 || std::memcmp(file.data(), kSignature, 8) != 0) return false;
  const std::uint8_t* ihdr = file.data() + 16;
  png.width = bigEndian(ihdr);
  png.height = bigEndian(ihdr + 4);
  png.type = ihdr[9];
  const int depth = ihdr[8], interlace = ihdr[12];
  if (depth != 8 || (png.type != 3 && png.type != 6) || interlace != 0 || png.width == 0 ||
      png.height == 0 || png.width > (1u << 14) || png.height > (1u << 14))
    return false;
  // Entries start as opaque black because PLTE gives only the colours and tRNS may cover fewer
  // entries than the palette has.
  for (auto& entry : png.palette) entry = {0, 0, 0, 255};
  std::vector<std::uint8_t> packed;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::size_t length = bigEndian(&file[at]);
    // The loop's condition keeps this subtraction from going below zero. The 12 bytes are the
    // chunk's length, name and checksum.
    if (length > file.size() - at - 12) return false;
    const std::uint8_t* name = &file[at + 4];
    const std::uint8_t* data = name + 4;
    if (std::memcmp(name, "PLTE", 4) == 0) {
      for (std::size_t i = 0; i < length / 3 && i < 256; ++i)
        std::memcpy(png.palette[i].data(), data + 3 * i, 3);
    } else if (std::memcmp(name, "tRNS", 4) == 0) {
      for (std::size_t i = 0; i < length && i < 256; ++i) png.palette[i][3] = data[i];
    } else if (std::memcmp(name, "IDAT", 4) == 0) {
      // The compressed stream may be split over several IDAT chunks and inflates only as a whole,
      // so they are joined in file order.
      packed.insert(packed.end(), data, data + length);
    } else if (std::memcmp(name, "IEND", 4) == 0) {
      break;
    }
    at += length + 12;
  }
  if (packed.empty()) return false;
  // At the largest size accepted this is 65537 * 16384 = 1073758208, which still fits the int
  // passed below.
  const std::size_t stride = png.stride(), rawSize = (stride + 1) * png.height;
  int unpackedSize = 0;
  // rawSize is the decoder's first guess at the output size. The buffer comes from stb's
  // allocator, so `png` frees it with stbi_image_free, also when this function returns false.
  png.raw = reinterpret_cast<std::uint8_t*>(stbi_zlib_decode_malloc_guesssize_headerflag(
      reinterpret_cast<const char*>(packed.data()), static_cast<int>(packed.size()),
      static_cast<int>(rawSize), &unpackedSize, 1));
  // With fewer bytes than rawSize, the last rows would reach past the data.
  if (png.raw == nullptr || static_cast<std::size_t>(unpackedSize) < rawSize) return false;
  // Top to bottom, since a row's filter needs the row above in its final form.
  for (std::size_t y = 0; y < png.height; ++y) {
    std::uint8_t* row = png.raw + y * (stride + 1);
    unfilterRow(row[0], row + 1, y > 0 ? row + 1 - (stride + 1) : nullptr, stride,
                png.type == 6 ? 4 : 1);
  }
  return true;
}

void expand(const UnpackedPng& png, Image& image) {
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgba.resize(static_cast<std::size_t>(png.width) * png.height * 4);
  for (std::size_t y = 0; y < png.height; ++y) {
    const std::uint8_t* row = png.row(y);
    std::uint8_t* out = image.rgba.data() + y * png.width * 4;
    if (png.type == 6)
      std::memcpy(out, row, png.stride());
    else
      for (std::size_t x = 0; x < png.width; ++x) std::memcpy(out + 4 * x, &png.palette[row[x]], 4);
  }
}

// A file that cannot be opened and an empty one both give no bytes, which either loader turns into
// an empty image.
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
  if (file.empty()) return image;
  // `png` lives only in this if, so its buffer is freed before the general decoder makes its own.
  if (UnpackedPng png; unpackPlainPng(file, png)) {
    expand(png, image);
    return image;
  }
  int w = 0, h = 0, channels = 0;
  // The 4 asks for RGBA whatever the file stores; `channels` receives the file's own count and is
  // not used.
  unsigned char* data =
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels, 4);
  if (data == nullptr) return image;
  image.width = w;
  image.height = h;
  image.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return image;
}

IndexedImage loadIndexedPng(const std::string& path) {
  IndexedImage image;
  UnpackedPng png;
  if (!unpackPlainPng(fileBytes(path), png) || png.type != 3) return image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.palette = png.palette;
  image.index.resize(static_cast<std::size_t>(png.width) * png.height);
  for (std::size_t y = 0; y < png.height; ++y)
    std::memcpy(&image.index[y * png.width], png.row(y), png.width);
  return image;
}

Image IndexedImage::expanded() const {
  Image out;
  out.width = width;
  out.height = height;
  out.rgba.resize(index.size() * 4);
  for (std::size_t i = 0; i < index.size(); ++i)
    std::memcpy(&out.rgba[4 * i], &palette[index[i]], 4);
  return out;
}

namespace {

// stb's write callback: `context` is the vector given by encodePng, and appending keeps the pieces
// in order however many calls there are.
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
  // Tested before opening, because "wb" empties an existing file.
  if (bytes.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // Each result is kept in its own variable so that fclose runs even after a failed write; a
  // chained && would skip it.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool flushed = std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  return written && flushed && closed;
}

}  // namespace bf
