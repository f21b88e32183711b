#pragma once

namespace bf {

class Screen;

// Lays out the level editor.
void layoutEditor(Screen& screen);

}  // namespace bf
