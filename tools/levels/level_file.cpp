/*
 * Turns a layout's bricks into flat records, keeping their order, and hands them to encodeLevel
 * for the file's text.
 */
#include "level_file.hpp"

namespace bf::levels {

BrickRecord levelRecord(const Brick& b) {
  // The dereference needs an effect whose code effectFromCode can map back.
  return {static_cast<double>(b.x), static_cast<double>(b.y), static_cast<int>(b.type),
          static_cast<double>(b.colour), *effectFromCode(effectCode(b.effect))};
}

std::vector<BrickRecord> levelRecords(const std::vector<Brick>& bricks) {
  std::vector<BrickRecord> out;
  out.reserve(bricks.size());
  for (const Brick& b : bricks) out.push_back(levelRecord(b));
  return out;
}

std::string levelFileText(const std::vector<Brick>& bricks) {
  return encodeLevel(levelRecords(bricks));
}

}  // namespace bf::levels
