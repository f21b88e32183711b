#include "editor/button_save.hpp"

#include "editor/editor_control.hpp"
#include "editor/editor_level_file.hpp"
#include "editor/level_number.hpp"

namespace bf {

namespace {

void saveLevel(EditorControl& control, const std::string& answer, const std::string& text) {
  const std::optional<int> level = parseLevelNumber(answer);
  if (!level) {
    control.showNotice(kLevelNumbersOnly);
    return;
  }
  const std::string name = levelFileName(*level);
  Storage& storage = control.services().storage;
  if (storage.writeAll(name, text)) {
    control.showNotice("Saved " + name);
    return;
  }
  control.services().log.error("Could not save " + name + " in " + storage.describe() + ": " +
                               storage.lastError());
  control.showNotice("Could not save " + name);
}

}  // namespace

void ButtonSave::onCreate() {
  BaseLabel::onCreate();
  label = "save";
}

void ButtonSave::onPointerHeldOn() {
  if (!firstFrameOfHold()) return;
  const EditorControl* control = screen().first<EditorControl>();
  if (control == nullptr) return;
  // The layout is taken as it stands when the button is pressed.
  std::string text = encodeEditorLevel(control->records());
  Runtime& runtime = rt();
  services().prompt.ask("level number", "1",
                        [&runtime, text = std::move(text)](std::optional<std::string> answer) {
                          if (!answer) return;  // cancelled: nothing is written
                          if (EditorControl* c = runtime.screen().first<EditorControl>())
                            saveLevel(*c, *answer, text);
                        });
}

}  // namespace bf
