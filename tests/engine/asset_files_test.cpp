#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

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

}  // namespace
}  // namespace bf
