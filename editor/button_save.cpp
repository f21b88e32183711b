/*
 * Writes the layout on the grid to a numbered level that the player types in. The text is taken at
 * the press and carried through the prompt, so later edits do not slip into the file. The answer
 * goes to saveAnswer, which writes at once or asks for a yes first. Both ways end in write, which
 * updates the editor's open level only after the storage has taken the text.
 */
#include "editor/button_save.hpp"

#include "editor/confirm.hpp"
#include "editor/editor_control.hpp"
#include "editor/level_number.hpp"
#include "engine/services.hpp"
#include "shell/level_format.hpp"
#include "shell/level_store.hpp"
#include "shell/save.hpp"

namespace bf {

namespace {

// Whether the file there holds what the editor could not read back in full:
// it is never simply written over.
bool damagedFile(Services& services, int level) {
  const LevelText read = readMyLevelText(services, level);
  // Without text there is nothing to salvage, and the answer is false.
  return read.text && salvageLevel(*read.text).lossy();
}

void write(EditorControl& control, int level, const std::string& text) {
  const std::string name = myLevelFileName(level);
  Storage& storage = control.services().storage;
  // Tested again here, since the file may have changed while a question was open. The copy aside
  // must succeed before writeAll replaces the file.
  if (damagedFile(control.services(), level)) {
    const auto aside = keepDamagedAside(storage, name);
    if (!aside) {
      control.services().log.error("Could not keep the damaged " + name + " aside in " +
                                   storage.describe() + ": " + storage.lastError());
      control.showNotice("My level " + std::to_string(level) + " is damaged and was not replaced");
      return;
    }
    control.services().log.warn("The damaged " + name + " was kept aside as " + *aside);
  }
  if (!storage.writeAll(name, text)) {
    control.services().log.error("Could not save " + name + " in " + storage.describe() + ": " +
                                 storage.lastError());
    control.showNotice("Could not save My level " + std::to_string(level));
    return;
  }
  // Reached only after a good write. savedText takes the text written, not the grid as it is now,
  // so edits made since the press do not pass for saved.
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
  const int n = *level;
  const bool damaged = damagedFile(control.services(), n);
  // With level 3 open, answering 3 writes at once, and answering 5 asks if level 5 exists. A
  // damaged level 3 asks even while it is open.
  if (!damaged && (n == control.openLevel || !myLevelExists(control.services(), n))) {
    write(control, n, text);
    return;
  }
  const std::string question = damaged ? "My level " + std::to_string(n) +
                                             " is damaged: replace it (the file is kept aside)?"
                                       : "My level " + std::to_string(n) + " exists: replace it?";
  // Both values are captured by copy, as the answer may come after this call has returned.
  confirmInEditor(control.rt(), question, [n, text](EditorControl& c) { write(c, n, text); });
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
  Runtime& runtime = rt();
  services().prompt.ask(kSaveCaption, std::to_string(gs().levelNum),
                        [&runtime, text = std::move(text)](std::optional<std::string> answer) {
                          if (!answer) return;  // cancelled: nothing is written
                          if (EditorControl* c = runtime.screen().first<EditorControl>())
                            saveAnswer(*c, *answer, text);
                        });
}

}  // namespace bf
