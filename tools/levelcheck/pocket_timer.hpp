#pragma once

#include <cstdint>
#include <map>

namespace bf {

class Screen;

// The longest stretch, in frames, in which a ball touched neither the bat
// nor a brick it could break: a ball caught between walls and unbreakable
// bricks shows here. A held ball counts as touching the bat.
class PocketTimer {
 public:
  // One ball as seen in one frame; balls not seen in a frame are gone.
  void see(long frame, std::uint64_t ball, std::uint64_t touches, bool held);
  void endFrame(long frame);  // forgets the balls not seen in this frame
  // Every ball of the screen, then endFrame.
  void observe(const Screen& screen, long frame);

  long longest() const { return longest_; }

 private:
  struct Track {
    std::uint64_t touches = 0;
    long since = 0;  // the frame of its last touch
    long seenAt = 0;
  };
  std::map<std::uint64_t, Track> balls_;
  long longest_ = 0;
};

}  // namespace bf
