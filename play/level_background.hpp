#pragma once

namespace bf {

class Screen;

// Sets the screen's four background layers for a world (0..7); any other
// index leaves them as they are.
void setLevelBackground(Screen& screen, int world);

}  // namespace bf
