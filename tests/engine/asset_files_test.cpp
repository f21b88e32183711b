#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/font.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

struct ErrorLog : Log {
  std::string errors;
  void info(std::string_view) override {}
  void warn(std::string_view) override {}
  void error(std::string_view line) override { errors.append(line).append("\n"); }
};

enum class Put { Nothing, Fifo, Folder, Text };

// Puts `what` at `name` in `dir`: a FIFO with no writer would block a plain
// read for ever, so loading must refuse it at once.
void put(const test::TempDir& dir, const std::string& name, Put what) {
  const std::string path = dir.file(name);
  if (what == Put::Fifo) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  } else if (what == Put::Folder) {
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  } else if (what == Put::Text) {
    dir.write(name, "{ not json");
  }
}

TEST(AssetFilesTest, AMissingOrUnreadableManifestOrFontIsReportedNotWaitedOn) {
  const struct {
    Put what;
    const char* manifestError;
    const char* fontError;
  } cases[] = {
      {Put::Nothing, "No image manifest in", "font is missing"},
      {Put::Fifo, "cannot be read: it is not a regular file", "it is not a regular file"},
      {Put::Folder, "cannot be read: it is not a regular file", "it is not a regular file"},
      {Put::Text, "is not valid JSON", nullptr},  // stb_truetype trusts a font's tables
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.what));
    test::TempDir dir;
    put(dir, "sprites.json", c.what);
    put(dir, "font.ttf", c.what);
    ErrorLog log;
    SpriteBank sprites;
    EXPECT_FALSE(sprites.load(dir.path(), log));
    EXPECT_NE(log.errors.find(c.manifestError), std::string::npos) << log.errors;
    if (c.fontError == nullptr) continue;
    log.errors.clear();
    FontBank fonts;
    EXPECT_FALSE(fonts.load(dir.file("font.ttf"), log));
    EXPECT_NE(log.errors.find(c.fontError), std::string::npos) << log.errors;
  }
}

// A window that keeps the glyphs in a texture lets each font's atlas go;
// asked for again (the window drawing at a new size, a picture taken), it
// is baked again the same, glyph for glyph.
TEST(AssetFilesTest, AFontsAtlasLetGoIsBakedAgainTheSame) {
  ErrorLog log;
  FontBank fonts;
  ASSERT_TRUE(fonts.load(std::string(BRICKFALL_TEST_ASSETS) + "/fonts/game.ttf", log));
  for (const FontId id : {FontId::font18pt, FontId::font48}) {
    const Font& font = fonts.get(id);
    const std::vector<std::uint8_t> atlas = font.atlas();
    const Glyph before = *font.glyph('g');
    font.letAtlasGo();
    EXPECT_EQ(font.atlas(), atlas);
    EXPECT_EQ(font.atlasHeight() * font.atlasWidth(), static_cast<int>(atlas.size()));
    const Glyph after = *font.glyph('g');
    EXPECT_EQ(std::tie(after.u0, after.v0, after.u1, after.v1),
              std::tie(before.u0, before.v0, before.u1, before.v1));
  }
}

}  // namespace
}  // namespace bf
