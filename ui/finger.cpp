/*
 * Sizes a round button from the disc's width alone, then sets its position and mask together; the
 * mask is relative to the button's origin, not the screen.
 */
#include "ui/finger.hpp"

#include "engine/entity.hpp"

namespace bf {

void placeRoundButton(Entity& button, const Rect& disc, double ox, double oy) {
  const double s = roundButtonScale(disc.width());
  button.xscale = button.yscale = s;
  const Rect inImage{(kRoundButtonDisc.left - ox) * s, (kRoundButtonDisc.top - oy) * s,
                     (kRoundButtonDisc.right - ox) * s, (kRoundButtonDisc.bottom - oy) * s};
  button.x = disc.left - inImage.left;
  button.y = disc.top - inImage.top;
  button.mask = inImage;
}

}  // namespace bf
