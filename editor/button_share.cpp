/*
 * Turns the bricks on the grid into a share code and hands it out through the log, the clipboard
 * and a prompt, in that order. An empty grid or a layout that cannot be encoded ends in a notice
 * instead.
 */
#include "editor/button_share.hpp"

#include "editor/editor_brick.hpp"
#include "editor/editor_control.hpp"
#include "shell/share_code.hpp"

namespace bf {

void ButtonShare::onCreate() {
  BaseLabel::onCreate();
  label = "share";
}

void ButtonShare::onPointerHeldOn() {
  // A hold can last many frames, but one press must share only once.
  if (!firstFrameOfHold()) return;
  EditorControl* control = screen().first<EditorControl>();
  if (control == nullptr) return;
  if (!screen().exists<EditorBrick>()) {
    control->showNotice("Nothing to share: the grid is empty");
    return;
  }
  const std::optional<std::string> code = encodeShareCode(control->records());
  if (!code) {
    control->showNotice("This layout cannot be shared: a brick is off the whole-number grid");
    return;
  }
  services().log.info("Share code: " + *code);
  services().prompt.copyToClipboard(*code);
  control->showNotice("The share code is on the clipboard");
  // Shown whole too, for where there is no clipboard, to copy or share.
  services().prompt.show("share code (on the clipboard)", *code);
}

}  // namespace bf
