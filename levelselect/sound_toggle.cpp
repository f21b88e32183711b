/*
 * A button that flips the sound setting and saves it at once. The picture follows the setting on
 * each update, not the click, so a change made elsewhere shows too.
 */
#include "levelselect/sound_toggle.hpp"

#include "levelselect/drop_shadow.hpp"
#include "shell/save.hpp"

namespace bf {

void SoundToggle::onCreate() {
  depth = -20;
  sprite = spriteNamed("spr_sound_toggle");
  mask = Rect{0, 0, kSize, kSize};
}

void SoundToggle::onUpdate() {
  // Off gives frame 0, on gives frame 1.
  frame = static_cast<int>(gs().settings.audioState);
}

void SoundToggle::onPointerReleasedOn() {
  GameState& state = gs();
  state.settings.audioState = !state.settings.audioState;
  playSound("menu_click");  // heard only when just switched on
  saveIni(services(), state);
}

void SoundToggle::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  drawWithDropShadow(canvas, *this);
}

}  // namespace bf
