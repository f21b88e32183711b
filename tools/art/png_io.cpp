/*
 * Turns RGBA images into PNG bytes and back, and moves whole files between disk and memory. stb
 * does the PNG format, but its output is compressed by the project's own zlib code through a hook.
 */
#include "png_io.hpp"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "deflate.hpp"

namespace {

// stb hands each PNG's filtered rows to this instead of its own compressor.
unsigned char* compressPngData(unsigned char* data, int length, int* outLength, int) {
  const std::vector<std::uint8_t> packed =
      art::zlibCompress(data, static_cast<std::size_t>(length));
  // stb releases this buffer itself with free, so it must come from malloc. A null result makes
  // the encoding fail.
  auto* out = static_cast<unsigned char*>(std::malloc(packed.size()));
  if (out == nullptr) return nullptr;
  std::memcpy(out, packed.data(), packed.size());
  *outLength = static_cast<int>(packed.size());
  return out;
}

}  // namespace

// These macros must stand before the stb headers, and the function they name above them, because
// the stb code is compiled right here.
#define STBIW_ZLIB_COMPRESS compressPngData
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace art {

// Expects four bytes per pixel in rows without padding. If the encoding fails, the result is
// empty.
std::vector<std::uint8_t> encodePng(const RgbaImage& image) {
  std::vector<std::uint8_t> out;
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
  };
  stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(),
                         image.width * 4);
  return out;
}

std::optional<RgbaImage> decodePng(const std::vector<std::uint8_t>& bytes) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count.
  unsigned char* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (pixels == nullptr) return std::nullopt;
  RgbaImage image{w, h,
                  std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(w) * h * 4)};
  // The pixels have been copied into the image by now, so stb's buffer can go.
  stbi_image_free(pixels);
  return image;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Only a file that cannot be opened gives nullopt; an empty one gives an empty vector.
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace art
