#pragma once

#include <string>
#include <vector>

#include "catalogue.hpp"

namespace bf::levels {

// Writes OUTDIR/world1.png .. world8.png, each a contact sheet of that world's
// eight levels. Returns false if a file could not be written.
bool writePreviews(const std::vector<Level>& levels, const std::string& outDir);

}  // namespace bf::levels
