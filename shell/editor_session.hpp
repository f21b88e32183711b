#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace bf {

// The editor's work kept while its layout is test-played, so that the editor
// opens again as it was left.
struct EditorWork {
  std::vector<std::string> history;  // layouts as level-file lines
  std::size_t historyAt = 0;
  std::string savedText;
  int openLevel = 0;
  int levelNum = 1;
};

// What the editor keeps beyond its screen: the palette's tool, whether a
// brick is being dragged, and the work held while its layout is played.
struct EditorSession {
  bool dragging = false;
  int brickIndex = 0;   // the palette's tool: a brick type, the eraser or the dragger
  int openOnEntry = 0;  // a level of My levels the editor opens with (0: none)
  std::optional<EditorWork> work;
};

}  // namespace bf
