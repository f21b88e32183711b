#pragma once

#include <functional>
#include <string>

namespace bf {

class EditorControl;
class Runtime;

// Asks the player a yes-or-no question (Prompt::confirm): yes goes ahead,
// `then` running on the editor as it is when the answer arrives; no changes
// nothing.
void confirmInEditor(Runtime& runtime, std::string question,
                     std::function<void(EditorControl&)> then);

}  // namespace bf
