/*
 * Calls done before ask returns: an empty queue cancels, a queued nullopt gives the default, and a
 * queued string gives itself.
 */
#include "platform/headless/scripted_prompt.hpp"

namespace bf {

void ScriptedPrompt::ask(std::string caption, std::string defaultAnswer, Done done) {
  captions_.push_back(std::move(caption));
  defaults_.push_back(defaultAnswer);
  if (answers_.empty()) {
    done(std::nullopt);
    return;
  }
  std::optional<std::string> answer = std::move(answers_.front());
  answers_.pop_front();
  done(answer ? std::move(*answer) : std::move(defaultAnswer));
}

}  // namespace bf
