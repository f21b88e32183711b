/*
 * Keeps the running score, its multiplier and the caught stars. Points land in gamescore at once,
 * while the shown score and the best climb after it step by step, and the charge that sets the
 * multiplier drains on each step.
 */
#include "play/play_record.hpp"

#include <algorithm>

#include "engine/fields.hpp"

namespace bf {

namespace {

constexpr Score kCountUpStep = 5;
constexpr double kMaxCharge = 400;

// The charge at which each multiplier starts, from x1 up.
constexpr double kBandStarts[] = {0, 50, 125, 225, 350};

int multiplierFor(double charge) {
  int multiplier = 1;
  // Starts rise, so the last one reached decides: a charge of 130 passes 50 and 125 and gives x3.
  for (int band = 1; band < 5; ++band)
    if (charge >= kBandStarts[band]) multiplier = band + 1;
  return multiplier;
}

}  // namespace

void PlayRecord::earn(Score points, double charge) {
  gamescore += points;
  gamemultibar += charge;
}

void PlayRecord::catchStar() {
  levelStars += 1;
  starscale = 1;
}

void PlayRecord::pulseStar() {
  // Shrinks ever faster: the further from 1.1, the bigger the step.
  starscale -= (1.1 - starscale) / 10;
  // From 1 the scale goes to 0.99, then 0.979, and stops at 0.
  if (starscale < 0) starscale = 0;
}

void PlayRecord::stepScore() {
  if (gamecurrscore < gamescore) gamecurrscore += kCountUpStep;
  gamemultiplier = multiplierFor(gamemultibar);
  // Higher multipliers drain faster: 0.1 a step at x1, 0.3 at x5.
  gamemultibar -= 0.05 + 0.05 * gamemultiplier;
  if (gamemultibar < 0) gamemultibar = 0;
  if (gamemultibar > kMaxCharge) gamemultibar = kMaxCharge;
}

void PlayRecord::catchUpBest() {
  highscore = std::max(highscore, gamecurrscore);
}

void PlayRecord::showAllPoints() {
  gamecurrscore = std::max(gamecurrscore, gamescore);
  catchUpBest();
}

void PlayRecord::describe(Fields& out) const {
  out.number("starscale", starscale);
  out.number("levelStars", levelStars);
  out.number("gamescore", gamescore);
  out.number("gamecurrscore", gamecurrscore);
  out.number("gamemultiplier", gamemultiplier);
  out.number("gamemultibar", gamemultibar);
  out.number("highscore", highscore);
}

}  // namespace bf
