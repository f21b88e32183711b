// make_levels OUTDIR            writes OUTDIR/1.dat .. 64.dat
// make_levels --preview OUTDIR  writes OUTDIR/world1.png .. world8.png
// Either way it checks every level, prints the difficulty table and exits
// non-zero if any level is at fault; level files are only written when none is.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue.hpp"
#include "level_file.hpp"
#include "preview.hpp"
#include "score_table.hpp"
#include "worlds.hpp"

namespace {

using bf::levels::Level;

bool writeLevelFiles(const std::vector<Level>& levels, const std::filesystem::path& dir) {
  for (const Level& level : levels) {
    std::ofstream file(dir / bf::levelFileName(level.number), std::ios::binary);
    file << bf::levels::levelFileText(level.bricks);
    if (!file) return false;
  }
  return true;
}

int usage() {
  std::fprintf(stderr, "usage: make_levels [--preview] OUTDIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool preview = argc == 3 && std::string(argv[1]) == "--preview";
  if (argc != 2 && !preview) return usage();
  std::filesystem::path outDir = argv[argc - 1];

  bf::levels::Catalogue catalogue = bf::levels::buildCatalogue(bf::levels::allWorlds());
  bf::levels::printScoreTable(stdout, catalogue.levels);
  std::fflush(stdout);
  for (const std::string& fault : catalogue.faults) std::fprintf(stderr, "%s\n", fault.c_str());

  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  bool written = preview ? bf::levels::writePreviews(catalogue.levels, outDir.string())
                         : catalogue.faults.empty() && writeLevelFiles(catalogue.levels, outDir);
  if (!written && (preview || catalogue.faults.empty()))
    std::fprintf(stderr, "could not write to %s\n", outDir.string().c_str());
  return catalogue.faults.empty() && written ? 0 : 1;
}
