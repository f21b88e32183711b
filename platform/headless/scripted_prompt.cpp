#include "platform/headless/scripted_prompt.hpp"

namespace bf {

void ScriptedPrompt::ask(std::string caption, std::string /*defaultAnswer*/, Done done) {
  captions_.push_back(std::move(caption));
  if (answers_.empty()) {
    done(std::nullopt);
    return;
  }
  std::string answer = std::move(answers_.front());
  answers_.pop_front();
  done(std::move(answer));
}

}  // namespace bf
