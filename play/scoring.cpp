/*
 * Applies the per-frame score rules straight to the controller's fields, and sets up the look of
 * the bar's sparkles.
 */
#include "play/scoring.hpp"

#include <cmath>
#include <cstdio>

#include "engine/particles.hpp"
#include "play/controller_game.hpp"

namespace bf {

namespace {

constexpr double kCountUpStep = 5;
constexpr double kMaxCharge = 400;

// The charge at which each multiplier starts, from x1 up.
constexpr double kBandStarts[] = {0, 50, 125, 225, 350};

double multiplierFor(double charge) {
  double multiplier = 1;
  for (int band = 1; band < 5; ++band)
    if (charge >= kBandStarts[band]) multiplier = band + 1;
  return multiplier;
}

}  // namespace

void starPulse(ControllerGame& c) {
  // Shrinks ever faster: the further from 1.1, the bigger the step.
  c.starscale -= (1.1 - c.starscale) / 10;
  if (c.starscale < 0) c.starscale = 0;
}

// The multiplier is read before the drain, and the drain grows with it. A charge of 225 gives x4
// and loses 0.25, so at 224.75 the next call gives x3 unless more was earned.
void scoreRules(ControllerGame& c) {
  if (c.gamecurrscore < c.gamescore) c.gamecurrscore += kCountUpStep;
  c.gamemultiplier = multiplierFor(c.gamemultibar);
  c.gamemultibar -= 0.05 + 0.05 * c.gamemultiplier;
  if (c.gamemultibar < 0) c.gamemultibar = 0;
  // Charge above the cap lasts only until this line; it has already counted as x5.
  if (c.gamemultibar > kMaxCharge) c.gamemultibar = kMaxCharge;
}

// Equal minimum and maximum fix the size and life, leaving direction and speed to vary. Gravity
// points along 90, the middle of the 70 to 110 spread.
void makeBarPartType(ParticleType& t) {
  t.shape = ParticleShape::Flare;
  t.sizeMin = t.sizeMax = 0.25;
  t.sizeIncrease = 0;
  t.directionMin = 70;
  t.directionMax = 110;
  t.speedMin = 0;
  t.speedMax = 3;
  t.gravity = 0.15;
  t.gravityDirection = 90;
  t.lifeMin = t.lifeMax = 120;
  t.alphaStart = 1;
  t.alphaMiddle = 0;
  t.alphaEnd = 0;
  t.additive = true;
  t.colour = kYellow;
}

}  // namespace bf
