#pragma once

#include <optional>
#include <string>

#include "shell/stars_document.hpp"

namespace bf::reliability {

// The progress one pair of save files holds.
struct SavedProgress {
  double levelReached = 1;
  StarsDocument stars;
};

// What is wrong with the text of a settings file, if anything: every key
// present in "gamesave" as a whole number, each in its range.
std::optional<std::string> settingsProblem(const std::string& text);
// What is wrong with the text of a stars file: one line that reads as a
// stars document with nothing to repair.
std::optional<std::string> starsProblem(const std::string& text);

// The first place where `now` holds less progress than `before`.
std::optional<std::string> progressLost(const SavedProgress& before, const SavedProgress& now);

// The highest open level a settings file gives, as the game reads it.
double settingsLevel(const std::string& text);

}  // namespace bf::reliability
