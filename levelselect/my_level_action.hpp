#pragma once

#include <string>

#include "shell/game_entity.hpp"

namespace bf {

// A large button on a card of My levels: "play" plays the level, "edit"
// opens it in the editor, "share" shows its share code (and puts it on the
// clipboard). It acts on a tap: pressed and released on it.
class MyLevelAction : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_my_level_action", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }
  void focusSpots(std::vector<Rect>& out) const override { out.push_back(box()); }

  enum class Does { Play, Edit, Share };
  Does does = Does::Play;
  int level = 0;
  static const char* labelOf(Does does);

  // The button fills `target`.
  void fitInto(const Rect& target);

  void onPointerPressedOn() override { armed_ = true; }
  void onPointerReleasedOn() override;
  void onUpdate() override;
  void drawShadow(const DrawView& view) const override;
  void describe(Fields& out) const override;

 private:
  bool armed_ = false;
};

}  // namespace bf
