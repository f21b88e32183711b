#pragma once

#include <string>

namespace bf {

// One pointer (mouse or first touch) and the few keys the game reads, as the
// platform saw them for the frame about to run.
struct InputState {
  double x = 0, y = 0;    // logical 960x1600 units
  bool held = false;      // down now (also in the frame of the press)
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  bool back = false;      // back key (Escape, Android back, a controller's B or Start) this frame
  // The keyboard and a game controller as the game's actions
  // (platform/common/controls.hpp turns keys and buttons into them).
  int steer = 0;            // the bat's way while held: -1 left, +1 right
  bool serve = false;       // Space, a controller's A: pressed this frame
  bool choose = false;      // Enter, Space, A: the focused button, this frame
  bool focusLeft = false;   // the focus moves, this frame: the arrow keys,
  bool focusRight = false;  // a controller's D-pad or stick
  bool focusUp = false;
  bool focusDown = false;
  bool previousLevel = false;  // Page Up, this frame
  bool nextLevel = false;      // Page Down, this frame
  bool focusTap = false;       // the pointer is the focus's tap this frame, not the player's
  bool undo = false;           // Ctrl+Z
  bool redo = false;           // Ctrl+Y or Ctrl+Shift+Z
  // The app was in the background (or its page hidden) since the last frame.
  bool wentAway = false;
  // Text entry for the modal prompt.
  std::string typed;
  bool backspace = false;
  bool enter = false;

  // Clears what lasts one frame, keeping the position and the held button.
  void endFrame() {
    pressed = released = back = undo = redo = wentAway = backspace = enter = false;
    serve = choose = focusLeft = focusRight = focusUp = focusDown = false;
    previousLevel = nextLevel = focusTap = false;
    typed.clear();
  }
};

}  // namespace bf
