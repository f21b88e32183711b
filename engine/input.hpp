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
  bool back = false;      // back key (Escape, Android back) pressed this frame
  bool left = false;      // arrow keys pressed this frame
  bool right = false;
  bool undo = false;  // Ctrl+Z
  bool redo = false;  // Ctrl+Y or Ctrl+Shift+Z
  // The app was in the background (or its page hidden) since the last frame.
  bool wentAway = false;
  // Text entry for the modal prompt.
  std::string typed;
  bool backspace = false;
  bool enter = false;

  // Clears what lasts one frame, keeping the position and the held button.
  void endFrame() {
    pressed = released = back = left = right = undo = redo = wentAway = backspace = enter = false;
    typed.clear();
  }
};

}  // namespace bf
