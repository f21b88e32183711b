#pragma once

namespace bf {

class Screen;

// Lays out the title and level-select screen.
void layoutIntro(Screen& screen);

}  // namespace bf
