#include "editor/editor_screen.hpp"

#include "editor/button_load.hpp"
#include "editor/button_save.hpp"
#include "editor/editor_control.hpp"
#include "editor/editor_d.hpp"
#include "editor/editor_l.hpp"
#include "editor/editor_r.hpp"
#include "editor/editor_u.hpp"
#include "editor/goto_game.hpp"
#include "engine/screen.hpp"

namespace bf {

// The field takes y 246..1246, the palette y 1346..1436 and the sliders
// y 1452..1580 left of x 752. The file buttons and the arrows stand in the
// top band under the score and the level number, and "play" in the bottom
// right corner beside the sliders: all clear of each other and big enough
// for a finger.
void layoutEditor(Screen& screen) {
  screen.spawn<EditorControl>(0, 0);
  screen.spawn<ButtonLoad>(30, 130);
  screen.spawn<ButtonSave>(210, 130);
  screen.spawn<EditorL>(580, 130);
  screen.spawn<EditorU>(660, 130);
  screen.spawn<EditorD>(740, 130);
  screen.spawn<EditorR>(820, 130);
  screen.spawn<GotoGame>(780, 1500);
}

}  // namespace bf
