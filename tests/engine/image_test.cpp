#include "engine/image.hpp"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/temp_dir.hpp"

extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int length, int* outLength,
                                             int quality);

namespace bf {
namespace {

Image checkerboard() {
  Image image;
  image.width = image.height = 64;
  image.rgba.resize(64 * 64 * 4);
  for (std::size_t i = 0; i < image.rgba.size(); ++i)
    image.rgba[i] = static_cast<std::uint8_t>((i * 37) ^ (i / 256));
  return image;
}

// A full disk takes the file's bytes into nowhere; the picture is not
// reported as written.
TEST(SavePngTest, WriteErrorsAreFailuresAndAWrittenFileReadsBack) {
  const Image image = checkerboard();
  EXPECT_FALSE(savePng("/dev/full", image));
  EXPECT_FALSE(savePng("/nonexistent-folder/shot.png", image));
  test::TempDir dir;
  ASSERT_TRUE(savePng(dir.file("shot.png"), image));
  const Image back = loadPng(dir.file("shot.png"));
  EXPECT_EQ(back.width, 64);
  EXPECT_EQ(back.rgba, image.rgba);
}

void appendChunk(std::vector<std::uint8_t>& png, const char* name,
                 const std::vector<std::uint8_t>& data) {
  const auto n = static_cast<std::uint32_t>(data.size());
  const std::uint8_t length[4] = {static_cast<std::uint8_t>(n >> 24),
                                  static_cast<std::uint8_t>(n >> 16),
                                  static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
  png.insert(png.end(), length, length + 4);
  png.insert(png.end(), name, name + 4);
  png.insert(png.end(), data.begin(), data.end());
  png.insert(png.end(), 4, 0);  // the checksum, which decoders need not check
}

// A PNG of any bytes: every filtered row is some picture (a palette's of 256
// entries, so that every index is one). Row y is filtered by filter y % 5,
// so each filter is undone over every kind of row above.
std::vector<std::uint8_t> madePng(int width, int height, std::uint8_t type, int transparent) {
  std::vector<std::uint8_t> png = {137, 80, 78, 71, 13, 10, 26, 10};
  const auto w = static_cast<std::uint8_t>(width), h = static_cast<std::uint8_t>(height);
  appendChunk(png, "IHDR", {0, 0, 0, w, 0, 0, 0, h, 8, type, 0, 0, 0});
  if (type == 3) {
    std::vector<std::uint8_t> palette, alpha;
    for (int i = 0; i < 256; ++i)
      palette.insert(palette.end(), {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i),
                                     static_cast<std::uint8_t>(255 - i)});
    for (int i = 0; i < transparent; ++i) alpha.push_back(static_cast<std::uint8_t>(i * 3));
    appendChunk(png, "PLTE", palette);
    if (transparent > 0) appendChunk(png, "tRNS", alpha);
  }
  const int stride = width * (type == 6 ? 4 : 1);
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < height; ++y) {
    raw.push_back(static_cast<std::uint8_t>(y % 5));
    for (int x = 0; x < stride; ++x) {
      const auto byte = static_cast<std::uint8_t>((x * 131 + y * 71) ^ (x * y));
      raw.push_back(byte);
    }
  }
  int packedLength = 0;
  unsigned char* packed =
      stbi_zlib_compress(raw.data(), static_cast<int>(raw.size()), &packedLength, 8);
  appendChunk(png, "IDAT", std::vector<std::uint8_t>(packed, packed + packedLength));
  std::free(packed);
  appendChunk(png, "IEND", {});
  return png;
}

// The game reads its own images itself (one buffer beside the picture);
// each must come out exactly as the general decoder reads it.
TEST(LoadPngTest, ReadsEveryFilterAndPaletteAsTheGeneralDecoderDoes) {
  struct Case {
    const char* what;
    std::uint8_t type;
    int width, height, transparent;
  };
  const Case cases[] = {
      {"palette, some entries see-through", 3, 37, 23, 17},
      {"palette, all opaque, a column", 3, 1, 9, 0},
      {"palette, every entry see-through", 3, 64, 11, 256},
      {"rgba", 6, 29, 15, 0},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> png = madePng(c.width, c.height, c.type, c.transparent);
    int w = 0, h = 0, channels = 0;
    unsigned char* expected =
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
    ASSERT_NE(expected, nullptr);
    const std::string path = dir.file("made.png");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(png.data(), 1, png.size(), file);
    std::fclose(file);
    const Image image = loadPng(path);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(w) * h * 4);
    EXPECT_EQ(std::memcmp(image.rgba.data(), expected, image.rgba.size()), 0);
    // A palette's image read as indices holds the same picture.
    const IndexedImage indexed = loadIndexedPng(path);
    ASSERT_EQ(indexed.empty(), c.type != 3);
    if (!indexed.empty()) {
      EXPECT_EQ(indexed.expanded().rgba, image.rgba);
    }
    stbi_image_free(expected);
  }
  // Cut short, the picture is not there (the sprite then shows as a block).
  std::vector<std::uint8_t> cut = madePng(40, 40, 3, 0);
  cut.resize(cut.size() / 2);
  const std::string path = dir.file("cut.png");
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(cut.data(), 1, cut.size(), file);
  std::fclose(file);
  EXPECT_TRUE(loadPng(path).empty());
}

}  // namespace
}  // namespace bf
