/*
 * Runs the backdrop painters one after another on a single ArtWriter, which gathers their images
 * for the later finish() call; the calls follow the bg_ numbers noted in the header, from bg_0 to
 * bg_32, which makes a gap easy to spot.
 */
#include "backgrounds.hpp"

#include "families.hpp"

namespace art {

void drawBackgrounds(ArtWriter& out) {
  drawLockedFog(out);
  drawDaySky(out);
  drawFarMountains(out);
  drawPineForest(out);
  drawMeadow(out);
  drawSunsetSky(out);
  drawLakeShore(out);
  drawNightSky(out);
  drawFarSkyline(out);
  drawTowerBlocks(out);
  drawRooftops(out);
  drawNebulaSky(out);
  drawCrystalSpires(out);
  drawAlienGarden(out);
  drawGlowRocks(out);
  drawMesas(out);
  drawCactusFlats(out);
  drawFarKeep(out);
  drawCastleWall(out);
  drawSeaSky(out);
  drawKelpForest(out);
  drawCoralReef(out);
  drawSeaFloor(out);
  drawHauntedHills(out);
  drawDeadWood(out);
  drawGraveyard(out);
  drawSmogSky(out);
  drawDesertSky(out);
  drawTemple(out);
  drawEmberSky(out);
  drawVolcano(out);
  drawBasaltCrags(out);
  drawLavaField(out);
}

}  // namespace art
