/*
 * Opens the store page on a release, then closes the prompt through answerRatePrompt with kRated
 * as the count.
 */
#include "levelselect/rateyes.hpp"

#include "levelselect/ratemeapp.hpp"

namespace bf {

void RateYes::onCreate() {
  sprite = spriteNamed("spr_rate_yes");
  mask = Rect{-50, -50, 50, 50};
}

void RateYes::onPointerReleasedOn() {
  services().browser.open(gs().config.storeUrl);
  answerRatePrompt(*this, kRated);
}

}  // namespace bf
