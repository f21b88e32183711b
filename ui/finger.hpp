#pragma once

#include "engine/rect.hpp"

namespace bf {

class Entity;

// A finger's target on the narrowest phone the game is laid out for: 360
// CSS pixels across, where the play area's 960 units make 2.67 units a
// pixel. Every button is drawn at least 44 pixels each way and stands at
// least 8 pixels from the next; these leave a little to spare.
constexpr double kFingerTarget = 120;  // 45 pixels
constexpr double kFingerGap = 24;      // 9 pixels

// The disc of the round buttons' images (the audio toggles, the rate
// prompt's yes and no), rim and all, in their 100-unit square.
constexpr Rect kRoundButtonDisc{6, 3, 94, 91};
// The scale that draws that disc `across` units wide.
constexpr double roundButtonScale(double across) {
  return across / (kRoundButtonDisc.right - kRoundButtonDisc.left);
}
// Scales and places a round button whose image has its origin at (ox, oy)
// so that its disc fills `disc`, which becomes its mask.
void placeRoundButton(Entity& button, const Rect& disc, double ox = 0, double oy = 0);

}  // namespace bf
