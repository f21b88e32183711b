#pragma once

namespace bf {

class Screen;

// Lays out the play screen.
void layoutMainGame(Screen& screen);

}  // namespace bf
