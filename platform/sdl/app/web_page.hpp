#pragma once

#include <string>

namespace bf {

class SdlGame;

// The game's side of the page that hosts the web build (web/index.html).
// The game hands the page its address, so the page can call back through
// the brickfall_* exports, and tells it when the first frame is on screen
// and after every save, and of every switch of screen. Outside a browser each of these does
// nothing.
//
// The page calls, with the address it was given:
//   brickfall_set_paused(game, 1|0)  the tab was hidden / shown again
//   brickfall_press_back(game)       the browser's back gesture
//   brickfall_state_json(game)       a small JSON picture of the game
//   brickfall_prompt_answer(game, ok) the page's field answered or cancelled
//   brickfall_code_arrived(game)     a share code came in the page's address
void introduceToPage(SdlGame& game);
// The game has switched to the screen of that name.
void tellPageScreen(const std::string& name);
// The log's lines go to the browser's console at their own levels.
void sendLogToConsole();
void tellPageFirstFrameShown();
void tellPageSaved();
// False when another tab of the page holds the saves: this one must not write.
bool pageHoldsSaves();

}  // namespace bf
