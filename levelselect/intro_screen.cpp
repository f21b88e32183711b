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
#include "ui/finger.hpp"

namespace bf {

// The page of tabs spans x 297..669 and y 597..1331; the frame stands evenly
// around it, the arrows beside it at mid-height (centred at y 964), the
// audio toggles in the top-left corner (the star total has the top right)
// and the editor and my levels buttons in the bottom-left corner, clear of
// everything else. Every one is a finger's size.
void layoutIntro(Screen& screen) {
  screen.spawn<LevelFrame>(223, 534);
  screen.spawn<BackwardDestination>(170, 1041);
  screen.spawn<ForwardDestination>(790, 887);
  placeRoundButton(screen.spawn<MusicToggle>(0, 0), {40, 40, 160, 160});
  placeRoundButton(screen.spawn<SoundToggle>(0, 0), {190, 40, 310, 160});
  screen.spawn<GotoEditor>(0, 0).fillPlate({30, 1444, 270, 1564});
  screen.spawn<GotoMyLevels>(0, 0).fillPlate({300, 1444, 540, 1564});
  screen.spawn<ControllerIntro>(0, 0);
}

}  // namespace bf
