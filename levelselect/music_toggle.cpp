/*
 * A tap flips the music setting, saves it and then starts or stops the track to match; the image
 * frame is taken from the setting on each update.
 */
#include "levelselect/music_toggle.hpp"

#include "levelselect/drop_shadow.hpp"
#include "shell/save.hpp"

namespace bf {

void MusicToggle::onCreate() {
  depth = -20;
  sprite = spriteNamed("spr_music_toggle");
  mask = Rect{0, 0, kSize, kSize};
}

void MusicToggle::onUpdate() {
  frame = static_cast<int>(gs().settings.musicState);
}

void MusicToggle::onPointerReleasedOn() {
  GameState& state = gs();
  state.settings.musicState = !state.settings.musicState;
  playSound("menu_click");
  saveIni(services(), state);
  Audio& audio = services().audio;
  if (!state.settings.musicState && audio.exists(state.music)) audio.stop(state.music);
  // The exists check keeps a second copy of the track from starting over one already playing.
  if (state.settings.musicState && !audio.exists(state.music))
    state.music = audio.play("music_2", true);
}

void MusicToggle::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  drawWithDropShadow(canvas, *this);
}

}  // namespace bf
