/*
 * Gives each of these background painters an empty body, so calling one draws and writes nothing.
 */
#include "backgrounds.hpp"
namespace art {
void drawFarSkyline(ArtWriter&) {}
void drawTowerBlocks(ArtWriter&) {}
void drawRooftops(ArtWriter&) {}
void drawCrystalSpires(ArtWriter&) {}
void drawAlienGarden(ArtWriter&) {}
void drawGlowRocks(ArtWriter&) {}
void drawMesas(ArtWriter&) {}
void drawCactusFlats(ArtWriter&) {}
void drawLockedFog(ArtWriter&) {}
}
