#pragma once

#include <functional>

namespace bf {

class Ball;
class Bat;
class Powerup;
class Runtime;
class Screen;
struct InputState;

// A bot that moves the pointer to keep the ball in play.
void autoplay(Runtime& runtime, InputState& input);

// Which falling power-ups the bot goes for (given time to catch them).
using PowerupWish = std::function<bool(const Powerup&)>;

// The pointer's x the bot wants this frame: under the next ball to come
// down, and near the bat the offset that aims it at a brick. Goes for the
// power-ups `wish` accepts (every one, when it is empty).
double autoplayPointerX(const Screen& screen, const Bat& bat, long frame,
                        const PowerupWish& wish = {});

// The ball the bot follows: the first to come down to the bat; none while
// every ball rises.
const Ball* autoplayWatchedBall(const Screen& screen);

// The serve of a held ball: a press and, a few frames later, a release.
void autoplayServe(const Screen& screen, InputState& input, long frame);

}  // namespace bf
