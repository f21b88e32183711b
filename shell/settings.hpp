#pragma once

namespace bf {

// The player's switches, kept in the settings file beside the progress; the
// dump and the file write the flags as 0 or 1.
struct Settings {
  bool audioState = true;
  bool musicState = true;
  // Comfort settings.
  bool vibration = true;    // a short buzz on losing the ball and on a catch
  int reducedMotion = -1;   // 1 calm, 0 full, -1 as the device prefers
  bool brickMarks = false;  // brick types told apart by marks, not colour alone
  int serves = 0;           // serves made, up to a few: the first-time hint
};

}  // namespace bf
