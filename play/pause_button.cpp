/*
 * Draws the pause button and pauses play on the press itself, without waiting for the release.
 */
#include "play/pause_button.hpp"

#include "engine/canvas.hpp"
#include "engine/rounded_rect.hpp"
#include "play/pause_panel.hpp"

namespace bf {

namespace {

constexpr double kRadius = 22;
constexpr double kBarWidth = 18, kBarHeight = 54, kBarGap = 18;

}  // namespace

void PauseButton::onCreate() {
  depth = -100;
  // The same box is drawn and offered as the tap target, so all three must agree.
  mask = kBox;
}

void PauseButton::onPointerPressedOn() {
  playSound("menu_click");
  pausePlay(screen());
}

// A dark rounded plate with two white bars: the sign every player knows.
void PauseButton::drawOverlay(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  fillRoundedRect(canvas, kBox, kRadius, makeColour(14, 18, 40), 0.8);
  const double cx = (kBox.left + kBox.right) / 2, cy = (kBox.top + kBox.bottom) / 2;
  // With the centre at x 70, the bars span 43 to 61 and 79 to 97.
  for (double left : {cx - kBarGap / 2 - kBarWidth, cx + kBarGap / 2})
    fillRoundedRect(canvas, {left, cy - kBarHeight / 2, left + kBarWidth, cy + kBarHeight / 2}, 4,
                    kWhite, 1);
}

}  // namespace bf
