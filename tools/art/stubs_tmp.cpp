#include "families.hpp"
namespace art {
void drawBackgrounds(ArtWriter&) {}
}
