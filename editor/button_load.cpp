#include "editor/button_load.hpp"

#include "editor/editor_control.hpp"
#include "editor/level_number.hpp"
#include "shell/level_format.hpp"
#include "shell/level_store.hpp"
#include "shell/replay_file.hpp"
#include "shell/share_code.hpp"

namespace bf {

namespace {

// Puts a file's bricks on the grid as they stand, without overlap or bounds
// tests, and says what could not be read.
bool putFile(EditorControl& control, const LevelText& read) {
  if (!read.text) {
    control.showNotice(read.problem);
    return false;
  }
  const SalvagedLevel file = salvageLevel(*read.text);
  control.replaceLayout(file.records);
  if (file.damaged) {
    // Saving over it asks first and keeps the file aside (see ButtonSave).
    const std::string message =
        read.name + " is damaged: " + std::to_string(file.records.size()) + " bricks could be read";
    control.services().log.warn(message);
    control.showNotice(message);
  } else if (file.skipped > 0) {
    const std::string message =
        read.name + ": " + std::to_string(file.skipped) + " unreadable bricks left out";
    control.services().log.warn(message);
    control.showNotice(message);
  }
  return true;
}

// A campaign level opens as a copy: saving it makes a new level of My levels
// and the campaign's file is never written.
void loadCampaignCopy(EditorControl& control, int level) {
  if (!putFile(control, readCampaignText(control.services(), control.gs(), level))) return;
  control.openLevel = 0;
  control.gs().levelNum = firstFreeMyLevel(control.services());
  control.savedText.clear();  // a copy is not saved anywhere yet
  control.showNotice("A copy of campaign level " + std::to_string(level));
}

void loadMyLevel(EditorControl& control, int level) {
  if (!putFile(control, readMyLevelText(control.services(), level))) return;
  control.openLevel = level;
  control.gs().levelNum = level;
  control.savedText = control.layoutText();
}

// A pasted share code: a layout of no level yet; a damaged or foreign code
// changes nothing.
void importCode(EditorControl& control, const std::string& answer) {
  const ShareCodeRead read = decodeShareCode(answer);
  if (!read.error.empty()) {
    control.showNotice(read.error);
    return;
  }
  control.replaceLayout(read.bricks);
  control.openLevel = 0;
  control.gs().levelNum = firstFreeMyLevel(control.services());
  control.savedText.clear();
  std::string message = "Share code read: " + std::to_string(read.bricks.size()) + " bricks";
  if (read.leftOut > 0)
    message += ", " + std::to_string(read.leftOut) + " outside the room left out";
  control.showNotice(message);
}

}  // namespace

void loadAnswer(EditorControl& control, const std::string& answer) {
  if (looksLikeReplayCode(answer)) {
    control.watchReplay(answer);
    return;
  }
  if (looksLikeShareCode(answer)) {
    importCode(control, answer);
    return;
  }
  if (const std::optional<int> level = parseCampaignLevel(answer)) {
    loadCampaignCopy(control, *level);
    return;
  }
  if (!answer.empty() && (answer[0] == 'c' || answer[0] == 'C')) {
    control.showNotice(kCampaignLevelsOnly);
    return;
  }
  const std::optional<int> level = parseLevelNumber(answer);
  if (!level) {
    control.showNotice(kLevelNumbersOnly);
    return;
  }
  loadMyLevel(control, *level);
}

void ButtonLoad::onCreate() {
  BaseLabel::onCreate();
  label = "load";
}

void ButtonLoad::onPointerHeldOn() {
  if (!firstFrameOfHold()) return;
  const EditorControl* control = screen().first<EditorControl>();
  if (control == nullptr) return;
  const std::string suggested =
      control->openLevel > 0 ? std::to_string(control->openLevel) : std::string("c1");
  Runtime& runtime = rt();
  // The answer may come frames later (the prompt is a panel the player
  // types into), so the editor is looked up again when it arrives.
  services().prompt.ask(kLoadCaption, suggested, [&runtime](std::optional<std::string> answer) {
    if (!answer) return;  // cancelled: the grid stays as it was
    if (EditorControl* c = runtime.screen().first<EditorControl>()) loadAnswer(*c, *answer);
  });
}

}  // namespace bf
