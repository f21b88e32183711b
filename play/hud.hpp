#pragma once

namespace bf {

class Canvas;
class DrawView;
class ControllerGame;
class ParticleSystem;
class Random;
struct ParticleType;
struct PlayRecord;

// The bar sparkles' particle kind.
void makeBarPartType(ParticleType& type);
// As the heads-up display is drawn, the bar's moving end sparkles: never
// when empty, every other frame on average when full.
void sparkleBar(const PlayRecord& record, Random& random, ParticleSystem* sparkles,
                const ParticleType& type);
// The heads-up display, drawn in the controller's overlay pass.
void drawHud(const ControllerGame& controller, const DrawView& view);

}  // namespace bf
