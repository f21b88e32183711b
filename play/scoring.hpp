#pragma once

#include <string>

namespace bf {

class Canvas;
class ControllerGame;
struct ParticleType;

// The newest star's pulse, run by the controller each frame.
void starPulse(ControllerGame& controller);
// The shown points' count-up, the multiplier bands and the bar's drain.
void scoreRules(ControllerGame& controller);
// The bar sparkles' particle kind.
void makeBarPartType(ParticleType& type);
// What the game takes as the heads-up display is drawn: the best score
// follows the shown points, the bar's end sparkles.
void hudRules(ControllerGame& controller);
// The heads-up display, drawn in the controller's overlay pass.
void drawHud(const ControllerGame& controller, Canvas& canvas);

}  // namespace bf
