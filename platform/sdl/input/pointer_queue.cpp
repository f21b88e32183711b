#include "platform/sdl/input/pointer_queue.hpp"

#include "engine/input.hpp"

namespace bf {

void PointerQueue::push(Kind kind, double x, double y) {
  // A second press without a release (or the reverse) is noise: a button
  // pressed outside the window, or a finger the platform lost.
  if (kind == Kind::Down && down_) kind = Kind::Move;
  if (kind == Kind::Up && !down_) kind = Kind::Move;
  if (kind == Kind::Down) down_ = true;
  if (kind == Kind::Up) down_ = false;
  lastX_ = x;
  lastY_ = y;
  if (kind == Kind::Move && !events_.empty() && events_.back().kind == Kind::Move) {
    events_.back().x = x;
    events_.back().y = y;
    return;
  }
  events_.push_back({kind, x, y});
}

void PointerQueue::takeFrame(InputState& state) {
  while (!events_.empty()) {
    const Event e = events_.front();
    events_.pop_front();
    state.x = e.x;
    state.y = e.y;
    if (e.kind == Kind::Down) {
      state.pressed = true;
      state.held = heldShown_ = true;
      return;
    }
    if (e.kind == Kind::Up) {
      state.released = true;
      state.held = heldShown_ = false;
      return;
    }
  }
}

void PointerQueue::cancel() {
  events_.clear();
  down_ = false;
  if (heldShown_) {
    down_ = true;
    push(Kind::Up, lastX_, lastY_);
  }
}

}  // namespace bf
