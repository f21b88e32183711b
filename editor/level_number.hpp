#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/level_store.hpp"

namespace bf {

constexpr int kMaxEditorLevel = kMaxMyLevel;
// What the editor shows when an answer is no level number.
constexpr const char* kLevelNumbersOnly = "Level numbers only: 1 to 9999";
constexpr const char* kCampaignLevelsOnly = "Campaign levels are c1 to c64";
// The prompts of the load and save buttons.
constexpr const char* kLoadCaption = "load: My level number, c5 for campaign level 5, or a code";
constexpr const char* kSaveCaption = "save as My level number";

// A typed answer taken as a level number: digits only, 1 to 9999. Anything
// else (a path, a sign, a space, letters) is no level number, so a file name
// built from the answer always stays a plain name in the data directory.
std::optional<int> parseLevelNumber(std::string_view answer);
// "c5" or "C5": campaign level 5, for levels 1 to 64.
std::optional<int> parseCampaignLevel(std::string_view answer);

}  // namespace bf
