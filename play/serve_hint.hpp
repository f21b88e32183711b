#pragma once

#include "shell/game_entity.hpp"

namespace bf {

// Serves after which a player is taken to know how to play.
constexpr int kHintServes = 3;

// A first-time player's hint, shown while the ball waits on the bat until
// they have served a few times: how to move and serve, in the words of the
// pointer they have.
class ServeHint : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_serve_hint", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  void onCreate() override;
  void drawShadow(const DrawView&) const override {}
  void drawOverlay(const DrawView& view) const override;
  bool showing() const;
  static const char* text(bool touch);
};

}  // namespace bf
