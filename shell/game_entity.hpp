#pragma once

#include <string_view>

#include "engine/draw_view.hpp"
#include "engine/entity.hpp"
#include "engine/runtime.hpp"
#include "engine/screen.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "shell/game_state.hpp"

namespace bf {

// Base of every entity of the game: reaches the game state and plays the
// game's one-shot sounds, which are heard only while sound is on.
class GameEntity : public Entity {
 public:
  static constexpr Kind kKind{"game_entity", &Entity::kKind};
  const Kind& kind() const override { return kKind; }

  GameState& gs() { return static_cast<GameState&>(rt().app()); }
  const GameState& gs() const { return static_cast<const GameState&>(rt().app()); }
  // The game's ms clock, which stands still while play is paused. The host
  // gives the game the runtime's frame clock as its clock, so that a const
  // entity reads it without reaching any service.
  double ms() const { return gs().playClock.now(rt().gameMs()); }
  void playSound(std::string_view name) {
    if (gs().settings.audioState) services().audio.play(name, false);
  }
  const Sprite* spriteNamed(std::string_view name) const { return &rt().sprites().get(name); }
};

}  // namespace bf
