/*
 * Draws the seventeen backgrounds, one painter after another, into the caller's ArtWriter. Calling
 * finish() is left to the caller, and it sorts by name, so the order here does not shape the
 * manifest.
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
}

}  // namespace art
