#include "levelselect/intro_screen.hpp"

#include "engine/screen.hpp"
#include "levelselect/backward_destination.hpp"
#include "levelselect/controller_intro.hpp"
#include "levelselect/forward_destination.hpp"
#include "levelselect/goto_editor.hpp"
#include "levelselect/goto_my_levels.hpp"
#include "levelselect/level_frame.hpp"
#include "levelselect/music_toggle.hpp"
#include "levelselect/sound_toggle.hpp"

namespace bf {

// The page of tabs spans x 297..669 and y 597..1331; the frame stands evenly
// around it, the arrows beside it at mid-height, the audio toggles in the
// top-left corner (the star total has the top right) and the editor and my
// levels buttons in the bottom-left corner, clear of everything else.
void layoutIntro(Screen& screen) {
  screen.spawn<LevelFrame>(223, 534);
  screen.spawn<BackwardDestination>(150, 1024);
  screen.spawn<ForwardDestination>(810, 904);
  screen.spawn<MusicToggle>(40, 40);
  screen.spawn<SoundToggle>(160, 40);
  screen.spawn<GotoEditor>(40, 1496);
  screen.spawn<GotoMyLevels>(220, 1496);
  screen.spawn<ControllerIntro>(0, 0);
}

}  // namespace bf
