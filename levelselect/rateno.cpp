/*
 * Closes the rate prompt on a release, leaving a count of 0; the mask is centred on the button's
 * position.
 */
#include "levelselect/rateno.hpp"

#include "levelselect/ratemeapp.hpp"

namespace bf {

void RateNo::onCreate() {
  sprite = spriteNamed("spr_rate_no");
  mask = Rect{-50, -50, 50, 50};
}

void RateNo::onPointerReleasedOn() {
  answerRatePrompt(*this, 0);
}

}  // namespace bf
