// The input record keeps the keyboard's and a controller's actions: what a
// player did with keys plays back the same.
#include "engine/input_record.hpp"

#include <gtest/gtest.h>

namespace bf {
namespace {

std::vector<InputState> keyedFrames() {
  std::vector<InputState> frames(12);
  frames[1].steer = 1;  // held over several frames, then let go
  frames[2].steer = 1;
  frames[3].steer = 1;
  frames[3].serve = frames[3].choose = true;
  frames[5].focusLeft = true;
  frames[6].focusRight = frames[6].focusUp = frames[6].focusDown = true;
  frames[7].steer = -1;
  frames[7].previousLevel = true;
  frames[8].nextLevel = frames[8].back = true;
  return frames;
}

TEST(InputRecord, KeysAndControllerActionsPlayBackTheSame) {
  const std::vector<InputState> frames = keyedFrames();
  InputRecord record;
  for (const InputState& in : frames) record.add(in);
  const std::optional<InputRecord> read = InputRecord::fromBytes(record.bytes(), record.frames());
  ASSERT_TRUE(read);
  InputRecord::Reader reader(*read);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    InputState out;
    ASSERT_TRUE(reader.next(out));
    const InputState& in = frames[i];
    EXPECT_EQ(out.steer, in.steer);
    EXPECT_EQ(out.serve, in.serve);
    EXPECT_EQ(out.choose, in.choose);
    EXPECT_EQ(out.focusLeft, in.focusLeft);
    EXPECT_EQ(out.focusRight, in.focusRight);
    EXPECT_EQ(out.focusUp, in.focusUp);
    EXPECT_EQ(out.focusDown, in.focusDown);
    EXPECT_EQ(out.previousLevel, in.previousLevel);
    EXPECT_EQ(out.nextLevel, in.nextLevel);
    EXPECT_EQ(out.back, in.back);
  }
}

// A steering both ways at once cannot be read: the record is damaged.
TEST(InputRecord, AnImpossibleSteeringIsRefused) {
  InputRecord record;
  InputState in;
  in.serve = true;
  record.add(in);
  std::vector<std::uint8_t> bytes = record.bytes();
  ASSERT_EQ(bytes.size(), 3u);  // token, keys, actions
  bytes[2] |= 64 | 128;
  EXPECT_FALSE(InputRecord::fromBytes(bytes, 1));
}

}  // namespace
}  // namespace bf
