#pragma once

namespace bf {

// Whether motion is calmed. The settings file and the dump write it as the
// number each one stands for.
enum class ReducedMotion { AsDevice = -1, Off = 0, On = 1 };

// The player's switches, kept in the settings file beside the progress; the
// dump and the file write the flags as 0 or 1.
struct Settings {
  bool audioState = true;
  bool musicState = true;
  // Comfort settings.
  bool vibration = true;  // a short buzz on losing the ball and on a catch
  ReducedMotion reducedMotion = ReducedMotion::AsDevice;
  bool brickMarks = false;  // brick types told apart by marks, not colour alone
  int serves = 0;           // serves made, up to a few: the first-time hint
};

}  // namespace bf
