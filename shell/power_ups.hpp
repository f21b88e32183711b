#pragma once

namespace bf {

// What the power-ups caught in this attempt at a level leave in force; the
// play screen starts each attempt with none. Times are on the play clock.
struct PowerUps {
  double lasers = 0;         // the lasers fire until this time
  double laserRefresh = 0;   // the next pair of shots leaves after this time
  double ballTimer = 0;      // a changed ball speed holds until this time
  double fireballTimer = 0;  // the fireball burns until this time
  int stickyCount = 0;       // catches the sticky bat still holds
  int batSize = 2;           // 1 small, 2 as it starts, 3 wide
  int ballSpeed = 2;         // 1 slow, 2 as it starts, 3 fast
};

}  // namespace bf
