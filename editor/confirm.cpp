/*
 * Passes a question to the prompt and, on yes, looks the editor up afresh before running the
 * action; with no editor there, nothing runs.
 */
#include "editor/confirm.hpp"

#include "editor/editor_control.hpp"
#include "engine/runtime.hpp"
#include "engine/screen.hpp"

namespace bf {

void confirmInEditor(Runtime& runtime, std::string question,
                     std::function<void(EditorControl&)> then) {
  runtime.services().prompt.confirm(
      std::move(question), [&runtime, then = std::move(then)](bool yes) {
        if (!yes) return;
        if (EditorControl* c = runtime.screen().first<EditorControl>()) then(*c);
      });
}

}  // namespace bf
