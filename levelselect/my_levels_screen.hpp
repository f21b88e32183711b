#pragma once

namespace bf {

class Screen;

// Lays out the My levels screen.
void layoutMyLevels(Screen& screen);

}  // namespace bf
