#include "levelselect/my_levels_screen.hpp"

#include "engine/screen.hpp"
#include "levelselect/my_levels_button.hpp"
#include "levelselect/my_levels_control.hpp"

namespace bf {

namespace {

// A plate a finger's size, centred at x.
void addButton(Screen& screen, double x, const char* label, int turn) {
  MyLevelsButton& button = screen.spawn<MyLevelsButton>(0, 0);
  button.fillPlate({x - 120, 1372, x + 120, 1492});
  button.label = label;
  button.turn = turn;
}

}  // namespace

// The title and the page count at the top, four cards of levels, and the
// previous, back and next buttons under them.
void layoutMyLevels(Screen& screen) {
  screen.spawn<MyLevelsControl>(0, 0);
  addButton(screen, 210, "previous", -1);
  addButton(screen, 480, "back", 0);
  addButton(screen, 750, "next", +1);
}

}  // namespace bf
