#pragma once

#include <optional>
#include <string>

#include "shell/progress.hpp"

namespace bf {

// The progress and switches as the last save was asked to write them (or as
// the files gave them): what the title reads back, so that a disk that lost
// or refused a save never takes progress away within a run.
struct KeptProgress {
  Progress progress;
  bool audioState = true;
  bool musicState = true;
};

// How saving goes this run; the saves keep it, the save notice shows it.
struct SaveStatus {
  // A short message for the player about saving, shown until it expires
  // (ms clock); empty when all is well.
  std::string notice;
  double noticeUntil = 0;
  bool failing = false;
  // Why nothing is saved this run (a save file that could not be read is
  // never written over); empty when saves may go ahead.
  std::string refused;
  // Another running copy of the game saves into the same folder.
  bool otherCopy = false;
  // Set once the files have been read; kept up to date by every save.
  std::optional<KeptProgress> kept;
};

}  // namespace bf
