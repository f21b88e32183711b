/*
 * Builds a level file from brick records, starts the game on it, and sets up catches and brick
 * deaths that take effect at the caller's next step.
 */
#include "tests/play/play_scene.hpp"

#include <sstream>

#include "shell/screens.hpp"

namespace bf::test {

std::string brickRecord(double x, double y, double type, int colour, const std::string& effect) {
  std::ostringstream out;
  // The effect is quoted but not escaped, so it must hold no quote or backslash.
  out << x << ',' << y << ',' << type << ',' << colour << ",\"" << effect << '"';
  return out.str();
}

std::string levelText(const std::vector<std::string>& records) {
  std::string level = "{\"bricks\":[";
  // Records join into one flat array, five values to a brick, so two bricks give ten values.
  for (std::size_t i = 0; i < records.size(); ++i) level += (i ? "," : "") + records[i];
  return level + "]}";
}

PlayScene::PlayScene(const std::vector<std::string>& records, std::uint64_t seed) {
  // The level file and seed must be in place before startAt uses them.
  fixture.dir().write("campaign-1.dat", levelText(records));
  fixture.options.seed = seed;
  fixture.startAt(kRoomMainGame, 1);
  game().move(480, 1300);
  game().step();  // the bat lifts the served ball clear
}

Powerup& PlayScene::dropOnBat(PowerUpKind type) {
  Powerup& p = screen().spawn<Powerup>(bat().x, Bat::kY - 30);
  p.depth = -2000;
  p.type = type;
  return p;
}

void PlayScene::deal(Brick& brick, double hpLeft) {
  brick.hp = hpLeft;
  brick.setFrameTimer(0, 1);
}

int PlayScene::analyticsLines(const std::string& text) {
  std::istringstream in(fixture.dir().read("analytics.jsonl"));
  int n = 0;
  // Counts matching lines, not matches: a line holding the text twice adds one.
  for (std::string line; std::getline(in, line);)
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace bf::test
