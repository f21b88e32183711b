/*
 * Sets up the forward arrow and holds the page step shared by both arrows and the controller's
 * swipes. stepDestination() moves the controller's levelOffset, then resetLevelTabs() brings it
 * into range and refills the tabs.
 */
#include "levelselect/forward_destination.hpp"

#include "levelselect/controller_intro.hpp"
#include "levelselect/drop_shadow.hpp"
#include "levelselect/ratemeapp.hpp"

namespace bf {

void ForwardDestination::onCreate() {
  depth = -20;
  sprite = spriteNamed("spr_arrow");
  xscale = yscale = kScale;
  // The mask follows the scaled drawing, not the whole image: the right edge at 111 becomes 148.
  mask = Rect{kArrow.left * kScale, kArrow.top * kScale, kArrow.right * kScale,
              kArrow.bottom * kScale};
}

void ForwardDestination::onPointerReleasedOn() {
  stepDestination(*this, +1);
}

void ForwardDestination::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  drawWithDropShadow(canvas, *this);
}

void stepDestination(GameEntity& arrow, int delta) {
  if (arrow.screen().exists<RateMeApp>()) return;
  ControllerIntro* controller = arrow.screen().first<ControllerIntro>();
  // Without a controller there is no page to turn, so the release does nothing.
  if (controller == nullptr) return;
  // A swipe that ends on an arrow turns the page once, as a swipe.
  if (&arrow != controller && controller->pointerTravelled()) return;
  arrow.playSound("menu_click");
  controller->levelOffset += delta;
  controller->resetLevelTabs();
}

}  // namespace bf
