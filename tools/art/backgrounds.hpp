#pragma once

#include "artwork.hpp"

namespace art {

// Opaque skies, the farthest layer of a world.
void drawDaySky(ArtWriter& out);     // bg_1
void drawSunsetSky(ArtWriter& out);  // bg_5
void drawNightSky(ArtWriter& out);   // bg_7
void drawNebulaSky(ArtWriter& out);  // bg_11
// Sideways-tiling silhouettes laid over a sky.
void drawFarMountains(ArtWriter& out);   // bg_2
void drawPineForest(ArtWriter& out);     // bg_3
void drawMeadow(ArtWriter& out);         // bg_4
void drawLakeShore(ArtWriter& out);      // bg_6
void drawFarSkyline(ArtWriter& out);     // bg_8
void drawTowerBlocks(ArtWriter& out);    // bg_9
void drawRooftops(ArtWriter& out);       // bg_10
void drawCrystalSpires(ArtWriter& out);  // bg_12
void drawAlienGarden(ArtWriter& out);    // bg_13
void drawGlowRocks(ArtWriter& out);      // bg_14
void drawMesas(ArtWriter& out);          // bg_15
void drawCactusFlats(ArtWriter& out);    // bg_16
void drawLockedFog(ArtWriter& out);      // bg_0

}  // namespace art
