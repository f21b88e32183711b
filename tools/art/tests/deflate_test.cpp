/*
 * Compresses a range of inputs with zlibCompress and has stb_image's independent decoder unpack
 * them, so the packer is not checked against itself. The decoder covers the data, while trailer()
 * and adler32() compare the checksum at the end of the stream. A second test sets an upper limit
 * on the packed size of repetitive data.
 */
#include "deflate.hpp"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <string>

#include "noise.hpp"

namespace art {
namespace {

std::vector<std::uint8_t> inflate(const std::vector<std::uint8_t>& packed) {
  int length = 0;
  char* raw = stbi_zlib_decode_malloc(reinterpret_cast<const char*>(packed.data()),
                                      static_cast<int>(packed.size()), &length);
  // A failed decode becomes an empty vector; otherwise the bytes are copied out, because stb's
  // malloc'd buffer has to be freed here.
  if (raw == nullptr) return {};
  std::vector<std::uint8_t> out(raw, raw + length);
  std::free(raw);
  return out;
}

// stb does not check the stream's trailing checksum, so the tests do.
std::uint32_t trailer(const std::vector<std::uint8_t>& packed) {
  // Needs at least four bytes; the checksum is stored with its highest byte first.
  const std::size_t n = packed.size();
  return static_cast<std::uint32_t>(packed[n - 4]) << 24 | packed[n - 3] << 16 |
         packed[n - 2] << 8 | packed[n - 1];
}

// For the single byte 42 both sums end at 43, giving 0x002B002B; empty data gives 1.
std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : data) {
    a = (a + v) % 65521u;
    b = (b + a) % 65521u;
  }
  return b << 16 | a;
}

struct Case {
  std::string name;
  std::vector<std::uint8_t> data;
};

std::vector<Case> cases() {
  // The fixed seed makes the noise the same on every run, so a failure can be repeated.
  Rng rng(7);
  std::vector<Case> all;
  all.push_back({"empty", {}});
  all.push_back({"one byte", {42}});
  const std::string text = "the ball hits the brick, the brick breaks, the ball hits the bat";
  all.push_back({"text", {text.begin(), text.end()}});
  all.push_back({"a run far longer than one match", std::vector<std::uint8_t>(100000, 0)});
  std::vector<std::uint8_t> noise(200000);
  for (auto& v : noise) v = static_cast<std::uint8_t>(rng.next());
  all.push_back({"noise over several blocks", noise});
  std::vector<std::uint8_t> rows;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 641; ++x)
      rows.push_back(static_cast<std::uint8_t>(x % 7 == 0 ? y : (x * 3) & 0xff));
  all.push_back({"image-like rows", rows});
  std::vector<std::uint8_t> everyValue;
  // 37 is odd, so each stretch of 256 steps visits every byte value once.
  for (int k = 0; k < 3000; ++k) everyValue.push_back(static_cast<std::uint8_t>(k * 37));
  all.push_back({"every byte value", everyValue});
  return all;
}

TEST(Deflate, RoundTripsEveryKindOfInput) {
  for (const Case& c : cases()) {
    const std::vector<std::uint8_t> packed = zlibCompress(c.data.data(), c.data.size());
    // Two header bytes and four checksum bytes are the least a zlib stream holds; stopping here
    // also keeps trailer() from reading before the start.
    ASSERT_GE(packed.size(), 6u) << c.name;
    EXPECT_EQ(inflate(packed), c.data) << c.name;
    EXPECT_EQ(trailer(packed), adler32(c.data)) << c.name;
  }
}

TEST(Deflate, ShrinksRepeatedRowsToAFraction) {
  std::vector<std::uint8_t> row(640);
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<std::uint8_t>(i * 13);
  std::vector<std::uint8_t> picture;
  for (int y = 0; y < 1600; ++y) picture.insert(picture.end(), row.begin(), row.end());
  const std::vector<std::uint8_t> packed = zlibCompress(picture.data(), picture.size());
  // The picture is 1,024,000 bytes, so the limit is 10,240.
  EXPECT_LT(packed.size(), picture.size() / 100);
  EXPECT_EQ(inflate(packed), picture);
}

}  // namespace
}  // namespace art
