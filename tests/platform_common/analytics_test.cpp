#include <gtest/gtest.h>

#include <algorithm>

#include "platform/common/directory_storage.hpp"
#include "platform/common/jsonl_analytics.hpp"
#include "platform/headless/frame_clock.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

TEST(JsonlAnalyticsTest, OneLinePerEventKeepingOnlyTheLatest) {
  test::TempDir dir;
  DirectoryStorage storage(dir.path());
  FrameClock clock;
  JsonlAnalytics jsonl(storage, clock);
  Analytics& analytics = jsonl;
  clock.frames = 60;
  analytics.event("Levels", "Level 3", std::string("stars"), 2);
  EXPECT_EQ(dir.read("analytics.jsonl"),
            "{\"category\":\"Levels\",\"action\":\"Level 3\",\"label\":\"stars\",\"value\":2.0,"
            "\"ms\":1000.0}\n");
  const std::size_t total = JsonlAnalytics::kKeptEvents + 5;
  for (std::size_t i = 0; i < total; ++i) analytics.event("Levels", "Level " + std::to_string(i));
  const std::string text = dir.read("analytics.jsonl");
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
            JsonlAnalytics::kKeptEvents);
  EXPECT_NE(text.find("\"Level " + std::to_string(total - 1) + "\""), std::string::npos);
  EXPECT_EQ(text.find("\"Level 0\""), std::string::npos);
}

}  // namespace
}  // namespace bf
