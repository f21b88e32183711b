/*
 * Keeps a track per ball serial from frame to frame and records the longest gap between touches;
 * see must run for a frame's balls before endFrame, which drops the tracks not refreshed.
 */
#include "tools/levelcheck/pocket_timer.hpp"

#include <algorithm>

#include "engine/screen.hpp"
#include "play/ball.hpp"

namespace bf {

void PocketTimer::see(long frame, std::uint64_t ball, std::uint64_t touches, bool held) {
  auto [it, fresh] = balls_.try_emplace(ball, Track{touches, frame, frame});
  Track& t = it->second;
  // A touch at frame 10 and none by frame 25 makes a gap of 15.
  if (held || t.touches != touches) t.since = frame;
  t.touches = touches;
  t.seenAt = frame;
  if (!fresh) longest_ = std::max(longest_, frame - t.since);
}

void PocketTimer::endFrame(long frame) {
  std::erase_if(balls_, [frame](const auto& entry) { return entry.second.seenAt != frame; });
}

void PocketTimer::observe(const Screen& screen, long frame) {
  for (const Ball* ball : screen.all<Ball>())
    see(frame, ball->serial(), ball->touches, ball->stuck != 0);
  endFrame(frame);
}

}  // namespace bf
