/*
 * Supplies the fixed list of brick records that the play scene of the visual tests is built from.
 * The list is made on the first call and shared by reference afterwards.
 */
#include "tests/visual/showcase.hpp"

#include "engine/colour.hpp"
#include "tests/play/play_scene.hpp"

namespace bf::test {

const std::vector<std::string>& showcaseBricks() {
  // A function-local static is initialised once and lives until the program ends, so the returned
  // reference stays valid. The serve_hint scene draws these bricks, so changing a record here also
  // calls for a new reference picture.
  static const std::vector<std::string> bricks = {brickRecord(80, 246, 0, kRed),
                                                  brickRecord(160, 246, 0, kOrange),
                                                  brickRecord(240, 246, 1, kYellow),
                                                  brickRecord(320, 246, 1, kLime),
                                                  brickRecord(400, 246, 2, 0),
                                                  brickRecord(480, 246, 3, 0),
                                                  brickRecord(560, 246, 0, kCyan),
                                                  brickRecord(640, 246, 1, kBlue),
                                                  brickRecord(720, 246, 0, 16711935),
                                                  brickRecord(160, 346, 1, kOrange, "LR"),
                                                  brickRecord(480, 446, 0, kGreen, "UD"),
                                                  brickRecord(640, 546, 3, 0),
                                                  brickRecord(320, 646, 0, kRed, "HIDE"),
                                                  brickRecord(80, 746, 1, kCyan)};
  return bricks;
}

}  // namespace bf::test
