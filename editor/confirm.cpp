/*
 * Holds the follow-up action until the prompt answers, then runs it at most once per answer, on
 * the editor found at that moment.
 */
#include "editor/confirm.hpp"

#include "editor/editor_control.hpp"
#include "engine/runtime.hpp"
#include "engine/screen.hpp"

namespace bf {

bool isYes(const std::string& answer) {
  // Leading spaces are skipped: "  No" is judged by its N and refuses, while a blank answer counts
  // as yes.
  const auto first = answer.find_first_not_of(' ');
  return first == std::string::npos || (answer[first] != 'n' && answer[first] != 'N');
}

void confirmInEditor(Runtime& runtime, std::string question,
                     std::function<void(EditorControl&)> then) {
  runtime.services().prompt.ask(std::move(question), "yes",
                                [&runtime, then = std::move(then)](std::optional<std::string> a) {
                                  if (!a || !isYes(*a)) return;
                                  if (EditorControl* c = runtime.screen().first<EditorControl>())
                                    then(*c);
                                });
}

}  // namespace bf
