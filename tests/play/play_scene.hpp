#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play/bat.hpp"
#include "play/brick.hpp"
#include "play/controller_game.hpp"
#include "play/powerup.hpp"
#include "tests/support/game_fixture.hpp"
#include "ui/note.hpp"

namespace bf::test {

// One brick record of a level file, as text.
std::string brickRecord(double x, double y, double type, int colour,
                        const std::string& effect = "");

// A level file of those brick records.
std::string levelText(const std::vector<std::string>& records);

// Sets the play record up as a test needs it, keeping the rest.
template <class Change>
void changeRecord(ControllerGame& controller, const Change& change) {
  PlayRecord record = controller.record();
  change(record);
  controller.setRecord(record);
}

// A hand-made level 1, played headless after its first frame. The ball
// rides on the bat until the pointer is released.
class PlayScene {
 public:
  explicit PlayScene(const std::vector<std::string>& records, std::uint64_t seed = 1);

  HeadlessGame& game() { return fixture.game(); }
  Screen& screen() { return fixture.screen(); }
  GameState& state() { return fixture.state(); }
  ControllerGame& controller() { return *screen().first<ControllerGame>(); }
  Bat& bat() { return *screen().first<Bat>(); }
  std::vector<Brick*> bricks() { return screen().all<Brick>(); }
  std::vector<Note*> notes() { return screen().all<Note>(); }
  std::vector<Powerup*> powerups() { return screen().all<Powerup>(); }

  // A power-up just above the bat's middle: the next frame catches it.
  Powerup& dropOnBat(PowerUpKind type);
  // Empties the brick's hit points and arms its timer, as a fatal hit does:
  // the next frame decides its fate.
  static void deal(Brick& brick, double hpLeft = 0);
  // The lines of the analytics log that hold `text`.
  int analyticsLines(const std::string& text);

  GameFixture fixture;
};

}  // namespace bf::test
