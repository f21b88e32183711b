#pragma once

#include "artwork.hpp"

namespace art {

// Each family of images draws itself and hands every image to the writer.
void drawBricks(ArtWriter& out);
void drawEditor(ArtWriter& out);
void drawPlayPieces(ArtWriter& out);
void drawStars(ArtWriter& out);
void drawPowerUps(ArtWriter& out);
void drawHud(ArtWriter& out);
void drawPanels(ArtWriter& out);
void drawButtons(ArtWriter& out);
void drawLevelSelect(ArtWriter& out);
void drawLogo(ArtWriter& out);
void drawParticles(ArtWriter& out);
void drawBackgrounds(ArtWriter& out);

}  // namespace art
