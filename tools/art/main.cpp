// make_art OUTDIR: draws every image of Brickfall into OUTDIR with the
// manifest sprites.json. The same program always writes the same bytes.
#include <filesystem>
#include <iostream>

#include "families.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_art OUTDIR\n";
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  art::ArtWriter out(argv[1]);
  for (auto* family :
       {art::drawBricks, art::drawEditor, art::drawPlayPieces, art::drawStars, art::drawPowerUps,
        art::drawHud, art::drawPanels, art::drawButtons, art::drawLevelSelect, art::drawLogo,
        art::drawParticles, art::drawBackgrounds})
    family(out);
  return out.finish() ? 0 : 1;
}
