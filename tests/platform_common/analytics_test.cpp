/*
 * Checks the event log by sending events through the Analytics interface and reading the file back
 * from a temporary folder. One test follows the form of a line and the dropping of old events. The
 * other puts a log there that cannot be read and expects it to stay untouched, with a single
 * complaint.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/common/directory_storage.hpp"
#include "platform/common/jsonl_analytics.hpp"
#include "platform/common/stream_log.hpp"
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
  // The clock counts frames at 60 a second, so 60 frames become the 1000.0 ms in the line.
  clock.frames = 60;
  analytics.event("Levels", "Level 3", std::string("stars"), 2);
  EXPECT_EQ(dir.read("analytics.jsonl"),
            "{\"category\":\"Levels\",\"action\":\"Level 3\",\"label\":\"stars\",\"value\":2.0,"
            "\"ms\":1000.0}\n");
  // With the event above, kKeptEvents + 6 are sent, so the six oldest have to go: that first one
  // and Levels 0 to 4.
  const std::size_t total = JsonlAnalytics::kKeptEvents + 5;
  for (std::size_t i = 0; i < total; ++i) analytics.event("Levels", "Level " + std::to_string(i));
  const std::string text = dir.read("analytics.jsonl");
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
            JsonlAnalytics::kKeptEvents);
  EXPECT_NE(text.find("\"Level " + std::to_string(total - 1) + "\""), std::string::npos);
  // The closing quote is part of the search, so a longer number cannot match by its first digits.
  EXPECT_EQ(text.find("\"Level 0\""), std::string::npos);
}

// A log the game cannot read (a FIFO, or far larger than it ever writes) is
// left exactly as it is: no event is recorded and the log says why once.
TEST(JsonlAnalyticsTest, UnreadableLogIsLeftAloneForTheRun) {
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "an oversized file");
    test::TempDir dir;
    const std::string path = dir.file(JsonlAnalytics::kFile);
    // The bad log has to exist before the analytics object is made. The oversized one is a single
    // byte over the limit.
    if (fifo)
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    else
      dir.write(JsonlAnalytics::kFile, std::string(JsonlAnalytics::kMaxBytes + 1, '\n'));
    DirectoryStorage storage(dir.path());
    FrameClock clock;
    StreamLog log(stderr, true);
    JsonlAnalytics jsonl(storage, clock, &log);
    Analytics& analytics = jsonl;
    analytics.event("Levels", "Level 1");
    analytics.event("Levels", "Level 2");
    // Checks both rounds: the FIFO must still be one, and the plain file must not have become one.
    EXPECT_EQ(std::filesystem::is_fifo(path), fifo);
    if (!fifo) {
      EXPECT_EQ(std::filesystem::file_size(path), JsonlAnalytics::kMaxBytes + 1);
    }
    // Two events were sent, so a single line shows that the second failure is not logged again.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("could not be read"), std::string::npos);
  }
}

}  // namespace
}  // namespace bf
