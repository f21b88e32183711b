#include "play/maingame_screen.hpp"

#include "engine/screen.hpp"
#include "play/ball.hpp"
#include "play/base_solid.hpp"
#include "play/bat.hpp"
#include "play/controller_game.hpp"
#include "play/pause_button.hpp"
#include "play/play_field.hpp"
#include "play/replay_watch.hpp"
#include "play/serve_hint.hpp"
#include "play/ui_frame.hpp"

namespace bf {

namespace {

constexpr Rect kWalls[] = {kLeftWall, kRightWall, kTopWall};

void addWall(Screen& screen, const Rect& area) {
  screen.spawn<BaseSolid>(0, 0).mask = area;
}

void addFrame(Screen& screen, const char* image, double x, double xscale) {
  UiFrame& frame = screen.spawn<UiFrame>(x, 0);
  frame.sprite = frame.spriteNamed(image);
  frame.xscale = xscale;
}

}  // namespace

// The controller comes last: its start needs the ball and the bat in place.
void layoutMainGame(Screen& screen) {
  for (const Rect& wall : kWalls) addWall(screen, wall);
  addFrame(screen, "spr_ui_frame_top", 0, 1);
  addFrame(screen, "spr_ui_frame_side", 0, 1);
  addFrame(screen, "spr_ui_frame_side", 960, -1);  // mirrored on the right
  screen.spawn<Ball>(480, Bat::kY);
  screen.spawn<Bat>(480, Bat::kY);
  screen.spawn<BatControl>(0, 0);
  screen.spawn<ControllerGame>(0, 0);
  screen.spawn<PauseButton>(0, 0);
  screen.spawn<ServeHint>(0, 0);
  // Last, so that the replayed run's entities are made as they were.
  if (static_cast<GameState&>(screen.rt().app()).watching) screen.spawn<ReplayBanner>(0, 0);
}

}  // namespace bf
