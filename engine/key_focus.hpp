#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input.hpp"
#include "engine/rect.hpp"

namespace bf {

class Canvas;
class Entity;
class Screen;

// The keyboard's and the game controller's focus: a visible ring on one of
// the screen's buttons (the spots its entities offer, Entity::focusSpots),
// moved by the focus keys; choosing it taps the button's middle, so a key
// does exactly what the pointer does there. It shows once a focus key is
// used on the screen and hides when the pointer is pressed.
class KeyFocus {
 public:
  // During a chosen spot's tap (a press, then a release a frame later) the
  // pointer is on the spot: the frame's input says so.
  void applyTap(InputState& input);
  // After the frame's updates: follows the screen's spots, moves the focus
  // as the keys ask, and a choice starts a tap.
  void update(const Screen& screen, const InputState& input,
              const std::function<bool(const Entity&)>& offers);
  // A new screen starts afresh: no ring until a focus key, so each screen
  // visit depends on its own input alone (a replay plays it back the same).
  void forget() {
    inUse_ = false;
    current_.reset();
    tapFrames_ = 0;  // a tap half done belongs to the screen that asked for it
  }
  void draw(Canvas& canvas) const;
  // The focused spot while the ring shows.
  std::optional<Rect> shown() const;

 private:
  struct Spot {
    std::uint64_t serial = 0;  // the entity offering it
    int index = 0;             // its place among that entity's spots
    Rect box;
  };
  std::optional<Spot> find(const Spot& spot) const;
  std::optional<Spot> nearest(const Spot& from, double dx, double dy) const;

  bool inUse_ = false;  // a focus key came after the last pointer press
  std::optional<Spot> current_;
  std::vector<Spot> spots_;  // this frame's, reused
  std::vector<Rect> offered_;
  int tapFrames_ = 0;  // 2: the press is due, 1: the release
  double tapX_ = 0, tapY_ = 0;
};

}  // namespace bf
