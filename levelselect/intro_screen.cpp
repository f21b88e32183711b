#include "levelselect/intro_screen.hpp"

#include "engine/canvas.hpp"
#include "shell/game_entity.hpp"
#include "shell/save.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

// The title until the level select is in: counts the visit and saves.
class IntroController : public GameEntity {
 public:
  static constexpr Kind kKind{"obj_controller_intro", &GameEntity::kKind};
  const Kind& kind() const override { return kKind; }

  void onCreate() override {
    GameState& state = gs();
    loadProgress(services(), state);
    if (state.rateMeCount < 20) state.rateMeCount += 1;
    if (!state.lastStars) {
      state.lastStars = state.stars;
      state.lastStarsCount = state.starsCount;
      state.lastLevelReached = state.levelReached;
    }
    saveIni(services(), state);
  }
  void drawShadow(Canvas& canvas) override {
    canvas.state().font = FontId::font48;
    canvas.state().halign = HAlign::Center;
    canvas.state().valign = VAlign::Middle;
    draw_text_outline_grad(canvas, 480, 500, 2, kYellow, kOrange, "Brickfall");
  }
};

}  // namespace

void layoutIntro(Screen& screen) { screen.spawn<IntroController>(0, 0); }

}  // namespace bf
