/*
 * Saves in up to three stages, each of which may end the matter: the press takes the layout's text
 * and asks for a level number, the answer is checked, and a second prompt may come before another
 * level is replaced. The text travels by value through the callbacks, so edits made meanwhile are
 * not in the file. The editor is looked up anew when an answer arrives.
 */
#include "editor/button_save.hpp"

#include "editor/confirm.hpp"
#include "editor/editor_control.hpp"
#include "editor/level_number.hpp"
#include "shell/level_store.hpp"

namespace bf {

namespace {

void write(EditorControl& control, int level, const std::string& text) {
  const std::string name = myLevelFileName(level);
  Storage& storage = control.services().storage;
  if (!storage.writeAll(name, text)) {
    control.services().log.error("Could not save " + name + " in " + storage.describe() + ": " +
                                 storage.lastError());
    control.showNotice("Could not save My level " + std::to_string(level));
    return;
  }
  // Only a successful write gets here, so after a failure the editor still holds its former open
  // level and saved text.
  control.openLevel = level;
  control.gs().levelNum = level;
  control.savedText = text;
  control.showWithProblems("Saved as My level " + std::to_string(level));
}

// Saving over another level of My levels asks first; saving the level that
// is open again does not.
void saveAnswer(EditorControl& control, const std::string& answer, const std::string& text) {
  const std::optional<int> level = parseLevelNumber(answer);
  if (!level) {
    control.showNotice(kLevelNumbersOnly);
    return;
  }
  // With level 3 open, answering 3 writes at once, while answering 5 asks first if level 5 exists.
  if (*level == control.openLevel || !myLevelExists(control.services(), *level)) {
    write(control, *level, text);
    return;
  }
  const int n = *level;
  confirmInEditor(control.rt(), "My level " + std::to_string(n) + " exists: replace it?",
                  [n, text](EditorControl& c) { write(c, n, text); });
}

}  // namespace

void ButtonSave::onCreate() {
  BaseLabel::onCreate();
  label = "save";
}

void ButtonSave::onPointerHeldOn() {
  if (!firstFrameOfHold()) return;
  EditorControl* control = screen().first<EditorControl>();
  if (control == nullptr) return;
  if (!control->mayBeSaved()) return;
  // The layout is taken as it stands when the button is pressed.
  std::string text = control->layoutText();
  // The callback keeps a reference to the runtime, which must outlive the prompt, and no pointer
  // to the editor.
  Runtime& runtime = rt();
  services().prompt.ask(kSaveCaption, std::to_string(gs().levelNum),
                        [&runtime, text = std::move(text)](std::optional<std::string> answer) {
                          if (!answer) return;  // cancelled: nothing is written
                          if (EditorControl* c = runtime.screen().first<EditorControl>())
                            saveAnswer(*c, *answer, text);
                        });
}

}  // namespace bf
