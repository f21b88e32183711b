/*
 * Fires two bullets from near the bat's ends while the laser time has not run out, at most one
 * pair per 500 ms.
 */
#include "play/bat.hpp"
#include "play/powerup.hpp"

namespace bf {

namespace {

constexpr double kCadenceMs = 500;
constexpr double kInsetFromEnds = 10;

}  // namespace

void fireLasers(Bat& bat) {
  PowerUps& powerUps = bat.gs().powerUps;
  const double now = bat.ms();
  if (!(powerUps.lasers > now && powerUps.laserRefresh < now)) return;
  // A bat 120 wide fires at 50 either side of its x.
  const double reach = bat.width() / 2 - kInsetFromEnds;
  for (double side : {-1.0, 1.0}) {
    Bullet& shot = bat.screen().spawn<Bullet>(bat.x + side * reach, bat.y);
    shot.depth = -2000;
  }
  bat.playSound("laser");
  powerUps.laserRefresh = now + kCadenceMs;
}

}  // namespace bf
