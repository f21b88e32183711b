#pragma once

#include <deque>

namespace bf {

struct InputState;

// The pointer's events as they arrived between frames, handed out so that no
// press or release is lost: each frame takes the moves up to and including
// one press or release, so a tap shorter than a frame still gives "pressed"
// in one frame and "released" in the next.
class PointerQueue {
 public:
  enum class Kind { Move, Down, Up };
  struct Event {
    Kind kind = Kind::Move;
    double x = 0, y = 0;
  };

  void push(Kind kind, double x, double y);
  // Updates the position, the held button and this frame's edges.
  void takeFrame(InputState& state);
  // Forgets what is queued; a held pointer is released in the next frame
  // (the app went to the background and the finger's lift may never come).
  void cancel();

  bool empty() const { return events_.empty(); }

 private:
  std::deque<Event> events_;
  bool down_ = false;       // as of the last queued event
  bool heldShown_ = false;  // as the game last saw it
  double lastX_ = 0, lastY_ = 0;
};

}  // namespace bf
