#include "editor/button_load.hpp"

#include "editor/editor_control.hpp"
#include "editor/editor_level_file.hpp"
#include "editor/level_number.hpp"

namespace bf {

namespace {

// A level number was typed: the grid is emptied and that level's bricks put
// on it as they stand in the file, without overlap or bounds tests. With no
// file for that level the grid stays empty and the score as it was.
void loadLevel(EditorControl& control, const std::string& answer) {
  const std::optional<int> level = parseLevelNumber(answer);
  if (!level) {
    control.showNotice(kLevelNumbersOnly);
    return;
  }
  control.clearBricks();
  control.gs().levelNum = *level;
  const std::optional<std::string> text = readLevelText(control.services(), control.gs(), *level);
  if (!text) return;
  const EditorLevel file = decodeEditorLevel(*text);
  for (const BrickRecord& record : file.records) control.addBrick(record);
  if (file.skipped > 0) {
    const std::string message =
        levelFileName(*level) + ": " + std::to_string(file.skipped) + " unreadable bricks left out";
    control.services().log.warn(message);
    control.showNotice(message);
  }
  control.rescore();
}

}  // namespace

void ButtonLoad::onCreate() {
  BaseLabel::onCreate();
  label = "load";
}

void ButtonLoad::onPointerHeldOn() {
  if (!firstFrameOfHold()) return;
  Runtime& runtime = rt();
  // The answer may come frames later (the prompt is a panel the player
  // types into), so the editor is looked up again when it arrives.
  services().prompt.ask("level", "1", [&runtime](std::optional<std::string> answer) {
    if (!answer) return;  // cancelled: the grid stays as it was
    if (EditorControl* control = runtime.screen().first<EditorControl>())
      loadLevel(*control, *answer);
  });
}

}  // namespace bf
