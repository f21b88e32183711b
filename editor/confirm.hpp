#pragma once

#include <functional>
#include <string>

namespace bf {

class EditorControl;
class Runtime;

// Asks the player to confirm with the modal prompt (default answer "yes").
// OK with any answer but one starting with "n" goes ahead: `then` runs on
// the editor as it is when the answer arrives. Cancel changes nothing.
void confirmInEditor(Runtime& runtime, std::string question,
                     std::function<void(EditorControl&)> then);

// Whether a typed answer to a question is a yes.
bool isYes(const std::string& answer);

}  // namespace bf
