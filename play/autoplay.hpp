#pragma once

namespace bf {

class Runtime;
struct InputState;

// A bot that moves the pointer to keep the ball in play.
void autoplay(Runtime& runtime, InputState& input);

}  // namespace bf
