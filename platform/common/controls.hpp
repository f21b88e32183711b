#pragma once

#include <bitset>
#include <optional>
#include <string_view>

#include "engine/input.hpp"

namespace bf {

// The keys and game controller inputs the game plays with, beyond the
// pointer and the back key.
enum class Control {
  Left,
  Right,
  Up,
  Down,
  A,  // the letters: the bat, as the arrows
  D,
  Space,
  Enter,
  PageUp,
  PageDown,
  PadLeft,  // a game controller's D-pad and buttons
  PadRight,
  PadUp,
  PadDown,
  PadA,
  PadB,
  PadStart,
  Count
};

// Names as the headless scripts write them: "left", "pageup", "pad-a"...
std::optional<Control> controlNamed(std::string_view name);

// What is held of the controls and where the controller's stick stands,
// turned into the game's actions once a frame: one place for every
// backend, so the keyboard and a controller mean the same on all of them.
class Controls {
 public:
  void set(Control c, bool down) { held_.set(static_cast<std::size_t>(c), down); }
  // Down for the next frame only, as a key struck and let go between frames.
  void strike(Control c) { struck_.set(static_cast<std::size_t>(c)); }
  // The stick, each axis -1..1 (left/up negative).
  void setStick(double x, double y) {
    stickX_ = x;
    stickY_ = y;
  }
  // Everything let go (the app went to the background, a controller left).
  void releaseAll();
  // Adds this frame's actions to `input`: the bat's steering as held now,
  // the rest as pressed since the last frame.
  void takeFrame(InputState& input);

 private:
  using Set = std::bitset<static_cast<std::size_t>(Control::Count)>;
  Set held_, struck_, before_;
  double stickX_ = 0, stickY_ = 0;
  int stickWayX_ = 0, stickWayY_ = 0;  // as the last frame saw it
};

}  // namespace bf
