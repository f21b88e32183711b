/*
 * Builds the list of worlds with their star thresholds, and writes the game state out as flat
 * named fields gathered from its parts, such as progress, settings and power-ups. Describing
 * changes nothing in the state. A value that may not be set yet is reported as absent, so that a
 * reader can tell it from a real 0.
 */
#include "shell/game_state.hpp"

#include "engine/fields.hpp"

namespace bf {

std::vector<Destination> makeDestinations() {
  std::vector<Destination> list;
  // Each world asks for 18 stars more than the one before: World 1 opens at 0, World 2 at 18 and
  // World 8 at 126.
  for (int i = 0; i < kNumWorlds; ++i) list.push_back({"World " + std::to_string(i + 1), 18 * i});
  return list;
}

void GameState::describe(Fields& out) const {
  out.number("levelNum", levelNum);
  out.number("levelReached", progress.levelReached);
  out.number("numLevels", numLevels);
  out.number("starsCount", progress.starsCount);
  // Until the files are read there is no stars document to show.
  out.text("stars", saves.kept ? progress.stars.encode() : std::string());
  if (title.lastStars)
    out.text("lastStars", title.lastStars->encode());
  else
    out.absent("lastStars");
  if (title.lastStarsCount)
    out.number("lastStarsCount", *title.lastStarsCount);
  else
    out.absent("lastStarsCount");
  if (title.lastLevelReached)
    out.number("lastLevelReached", *title.lastLevelReached);
  else
    out.absent("lastLevelReached");
  std::vector<double> thresholds;
  // Only the thresholds are written, in world order; the names follow from the position in the
  // list.
  for (const auto& d : destinations) thresholds.push_back(d.stars);
  out.numbers("destinations", thresholds);
  out.number("audioState", settings.audioState);
  out.number("musicState", settings.musicState);
  out.number("rateMeCount", progress.rateMeCount);
  out.number("vibration", settings.vibration);
  out.number("reducedMotion", static_cast<int>(settings.reducedMotion));
  out.number("brickMarks", settings.brickMarks);
  out.number("serves", settings.serves);
  if (music != kNoSound)
    out.number("music", music);
  else
    out.absent("music");
  out.number("brickCount", brickCount);
  out.number("lasers", powerUps.lasers);
  out.number("laserRefresh", powerUps.laserRefresh);
  out.number("ballTimer", powerUps.ballTimer);
  out.number("fireballTimer", powerUps.fireballTimer);
  out.number("stickyCount", powerUps.stickyCount);
  out.number("batSize", powerUps.batSize);
  out.number("ballSpeed", powerUps.ballSpeed);
  out.number("difficultyStartTime", difficultyStartTime);
  out.number("dragging", editor.dragging);
  out.number("brickIndex", editor.brickIndex);
}

}  // namespace bf
