#pragma once

#include <optional>

#include "shell/stars_document.hpp"

namespace bf {

// The player's progress as the settings file and the stars file keep it.
struct Progress {
  int levelReached = 1;  // the highest open level
  int starsCount = 0;
  StarsDocument stars;  // as the stars file keeps it, decoded once as it is read
  int rateMeCount = 0;  // title visits toward the rate prompt
};

// What the title screen last showed of the progress, so that its reveal
// plays back what is new; absent until its first visit.
struct TitleMemory {
  std::optional<StarsDocument> lastStars;
  std::optional<int> lastStarsCount;
  std::optional<int> lastLevelReached;
};

}  // namespace bf
