#pragma once

#include "artwork.hpp"

namespace art {

// Opaque skies, the farthest layer of a world.
void drawDaySky(ArtWriter& out);     // bg_1
void drawSunsetSky(ArtWriter& out);  // bg_5, the keep's lilac evening
void drawNightSky(ArtWriter& out);   // bg_7
void drawNebulaSky(ArtWriter& out);  // bg_11
// Sideways-tiling silhouettes laid over a sky.
void drawFarMountains(ArtWriter& out);   // bg_2
void drawPineForest(ArtWriter& out);     // bg_3
void drawMeadow(ArtWriter& out);         // bg_4
void drawLakeShore(ArtWriter& out);      // bg_6
void drawFarSkyline(ArtWriter& out);     // bg_8
void drawTowerBlocks(ArtWriter& out);    // bg_9, the factory
void drawRooftops(ArtWriter& out);       // bg_10
void drawCrystalSpires(ArtWriter& out);  // bg_12
void drawAlienGarden(ArtWriter& out);    // bg_13
void drawGlowRocks(ArtWriter& out);      // bg_14
void drawMesas(ArtWriter& out);          // bg_15
void drawCactusFlats(ArtWriter& out);    // bg_16
void drawFarKeep(ArtWriter& out);        // bg_17
void drawCastleWall(ArtWriter& out);     // bg_18
void drawSeaSky(ArtWriter& out);         // bg_19
void drawKelpForest(ArtWriter& out);     // bg_20
void drawCoralReef(ArtWriter& out);      // bg_21
void drawSeaFloor(ArtWriter& out);       // bg_22
void drawHauntedHills(ArtWriter& out);   // bg_23
void drawDeadWood(ArtWriter& out);       // bg_24
void drawGraveyard(ArtWriter& out);      // bg_25
void drawSmogSky(ArtWriter& out);        // bg_26
void drawDesertSky(ArtWriter& out);      // bg_27
void drawTemple(ArtWriter& out);         // bg_28
void drawEmberSky(ArtWriter& out);       // bg_29
void drawVolcano(ArtWriter& out);        // bg_30
void drawBasaltCrags(ArtWriter& out);    // bg_31
void drawLavaField(ArtWriter& out);      // bg_32
void drawLockedFog(ArtWriter& out);      // bg_0

}  // namespace art
