#include "level_file.hpp"

#include <nlohmann/json.hpp>

namespace bf::levels {

std::string levelFileText(const std::vector<Brick>& bricks) {
  nlohmann::json flat = nlohmann::json::array();
  for (const Brick& b : bricks) {
    flat.push_back(b.x);
    flat.push_back(b.y);
    flat.push_back(static_cast<int>(b.type));
    flat.push_back(b.colour);
    flat.push_back(std::string(effectCode(b.effect)));
  }
  nlohmann::json level = nlohmann::json::object();
  level["bricks"] = std::move(flat);
  return level.dump();
}

}  // namespace bf::levels
