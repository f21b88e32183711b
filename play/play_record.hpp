#pragma once

#include "shell/score.hpp"

namespace bf {

class Fields;

// What a level attempt has earned so far, and the rules that move it. The
// play controller owns the one in play and changes it only through these.
struct PlayRecord {
  double starscale = 0;     // the newest star's pulse, 1 when caught
  int levelStars = 0;       // stars caught
  Score gamescore = 0;      // points earned
  Score gamecurrscore = 0;  // points shown, counting up to the score
  int gamemultiplier = 1;   // x1 to x5, from the charge
  double gamemultibar = 0;  // the bar's charge
  Score highscore = 0;      // the best score, following the shown points

  // Points earned (already at the multiplier in force) and the charge they
  // add to the bar.
  void earn(Score points, double charge = 0);
  void catchStar();
  // The newest star's pulse, each frame.
  void pulseStar();
  // The shown points' count-up, the multiplier bands and the bar's drain,
  // each frame.
  void stepScore();
  // The best score follows the shown points, not the score itself.
  void catchUpBest();
  // Every point shown at once, as when a won level is left early.
  void showAllPoints();
  void describe(Fields& out) const;
};

}  // namespace bf
