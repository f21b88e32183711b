#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/level.hpp"

namespace bf {

// A level file as the editor reads it. The editor is there to mend layouts,
// so it keeps every whole record it can use and skips (and counts) the ones
// whose values are of the wrong kind, that lie outside the room, or that
// come after the most bricks a level can have, where play refuses the whole
// file. What it keeps, play accepts.
struct EditorLevel {
  std::vector<BrickRecord> records;
  int skipped = 0;
};

// Decodes the first line of a level file; a line that is not a JSON object
// with a "bricks" list gives no bricks, and a trailing partial record is
// ignored.
EditorLevel decodeEditorLevel(std::string_view text);

// The level file's one line: {"bricks":[x,y,type,col,"effect",...]} with
// whole numbers written without decimals, so that reading a saved file and
// saving it again gives the same bytes.
std::string encodeEditorLevel(const std::vector<BrickRecord>& records);

}  // namespace bf
