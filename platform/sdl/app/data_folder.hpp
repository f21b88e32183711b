#pragma once

#include <string>

namespace bf {

// Where the game keeps its files: the folder given on the command line, or
// the platform's per-user folder for the game. When there is no per-user
// folder (no HOME and no XDG_DATA_HOME on Linux) the path is empty and the
// game plays without saving, rather than writing into whatever folder it
// was started from.
struct DataFolder {
  std::string path;     // empty: no folder
  std::string problem;  // why there is none
};

DataFolder findDataFolder(const std::string& given);

}  // namespace bf
