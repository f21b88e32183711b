/*
 * Writes small images through ArtWriter into a temporary folder and checks what ends up on disk.
 * One test compares sprites.json character for character and decodes a PNG to check its size; the
 * other makes sure that a fault leaves finish() false and no manifest behind. The fixture gives
 * each test its own empty folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "artwork.hpp"
#include "png_io.hpp"
#include "raster.hpp"

namespace art {
namespace {

namespace fs = std::filesystem;

class ManifestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so the two tests can't disturb each other, and
    // leftovers of an interrupted run are cleared before use.
    folder_ = fs::temp_directory_path() /
              ("art_manifest_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string manifest() const {
    std::ifstream in(folder_ / "sprites.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // A two-frame image whose frames have different collision boxes.
  static Artwork paddle() {
    SpriteInfo info("t_paddle", 2, 10, 4, 5, 0);
    info.frameBbox = {{2.5f, 0, 7.5f, 4}, {0, 0, 10, 4}};
    Artwork art(info);
    // Only the second frame is painted; the boxes come from the SpriteInfo, not from the pixels.
    fill(art.frame(1), roundedRect({0, 0, 10, 4}, 2), kWhite);
    return art;
  }

  fs::path folder_;
};

TEST_F(ManifestTest, DescribesEachImageAsTheEngineReadsIt) {
  ArtWriter out(folder_.string());
  out.write(paddle());
  Artwork sky(SpriteInfo("t_sky", 1, 6, 8, 0, 0, 1));
  out.write(sky);
  ASSERT_TRUE(out.finish());
  // The exact match also fixes the entry order, the number format (2.5 but 10) and the absence of
  // frame_bbox for an image that sets none.
  EXPECT_EQ(manifest(),
            "{\n"
            "  \"t_paddle\": {\"file\": \"t_paddle.png\", \"frames\": 2, \"w\": 10, \"h\": 4, "
            "\"ox\": 5, \"oy\": 0, \"bbox\": [0, 0, 10, 4], \"frame_bbox\": [[2.5, 0, 7.5, 4], "
            "[0, 0, 10, 4]], \"density\": 2},\n"
            "  \"t_sky\": {\"file\": \"t_sky.png\", \"frames\": 1, \"w\": 6, \"h\": 8, \"ox\": 0, "
            "\"oy\": 0, \"bbox\": [0, 0, 6, 8], \"density\": 1}\n"
            "}\n");
  const auto png = readFile((folder_ / "t_paddle.png").string());
  ASSERT_TRUE(png.has_value());
  const auto image = decodePng(*png);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 2 * 10 * 2);  // frames side by side, 2 pixels a unit
  EXPECT_EQ(image->height, 4 * 2);
}

TEST_F(ManifestTest, WritesNoManifestAfterAFault) {
  struct Fault {
    const char* what;
    void (*cause)(ArtWriter&);
  };
  const Fault faults[] = {
      {"a rejected image", [](ArtWriter& out) { out.reject("t_bad does not tile"); }},
      {"a name drawn twice", [](ArtWriter& out) { out.write(paddle()); }},
  };
  for (const Fault& f : faults) {
    // Each round starts without a manifest, so one found at the end must come from this round.
    fs::remove(folder_ / "sprites.json");
    ArtWriter out(folder_.string());
    // This valid image comes first in both rounds, which is what makes the second write of the
    // same name a duplicate.
    out.write(paddle());
    f.cause(out);
    EXPECT_FALSE(out.finish()) << f.what;
    EXPECT_FALSE(fs::exists(folder_ / "sprites.json")) << f.what;
  }
}

}  // namespace
}  // namespace art
