#include "engine/image.hpp"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.hpp"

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

}  // namespace
}  // namespace bf
