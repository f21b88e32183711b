#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bf {

// A level file is one line: {"bricks":[x,y,type,colour,"effect",...]}, five
// values a brick. Play, the editor and the level tools all read and write it
// here.

// What a brick does besides being hit: moves sideways or up and down, or
// stays hidden until a ball finds it. The file writes "", "LR", "UD", "HIDE".
enum class BrickEffect { None, LeftRight, UpDown, Hidden };
std::string_view effectCode(BrickEffect effect);
std::optional<BrickEffect> effectFromCode(std::string_view code);
inline bool isMoving(BrickEffect effect) {
  return effect == BrickEffect::LeftRight || effect == BrickEffect::UpDown;
}

// One record of a level file.
struct BrickRecord {
  double x = 0, y = 0;
  int type = 0;
  double colour = 0;
  BrickEffect effect = BrickEffect::None;
};

// The bounds of a level, which play refuses to build beyond: no more bricks
// than the bricks' area shows without overlap (10 across, 25 down), and no
// brick further than a room's width or height outside the room.
constexpr std::size_t kMaxLevelBricks = 250;
constexpr double kLevelMinX = -960, kLevelMaxX = 1920;
constexpr double kLevelMinY = -1600, kLevelMaxY = 3200;
inline bool brickInRange(double x, double y) {
  return x >= kLevelMinX && x <= kLevelMaxX && y >= kLevelMinY && y <= kLevelMaxY;
}
// A level file is one line of a few kilobytes; a larger file is refused
// unread.
constexpr std::size_t kLevelFileMaxBytes = 4 << 20;

// A level file read: its records, or what is wrong with it.
struct LevelFile {
  std::vector<BrickRecord> records;
  std::optional<std::string> error;
};

// Reads the first line of a level file's text, as play does: a trailing
// partial record is ignored; anything else malformed is an error naming the
// problem.
LevelFile parseLevel(std::string_view text);

// A level file read to be mended, as the editor does: every whole record it
// can use is kept, and the ones whose values are of the wrong kind, that lie
// outside the room, or that come after the most bricks a level can have,
// are skipped and counted. What it keeps, play accepts.
struct SalvagedLevel {
  std::vector<BrickRecord> records;
  int skipped = 0;
  // The line is not a whole level file: not JSON, no "bricks" list, or cut
  // short (a crash while it was written), in which case the records before
  // the cut are kept.
  bool damaged = false;
  // Whether the file holds anything the records leave out.
  bool lossy() const { return damaged || skipped > 0; }
};
SalvagedLevel salvageLevel(std::string_view text);

// The level file's one line, with whole numbers written without decimals,
// so that reading a saved file and saving it again gives the same bytes.
std::string encodeLevel(const std::vector<BrickRecord>& records);

// "5.dat": the shipped file of level 5.
std::string levelFileName(int level);

// How hard a layout looks: every brick weighs by its kind and effect, and
// the lower it stands the more it weighs. The products are summed before the
// division by 20, so that a layout of whole numbers keeps as exact a score
// as it can.
double brickDifficulty(const BrickRecord& brick);
double difficultyScore(const std::vector<BrickRecord>& bricks);

}  // namespace bf
