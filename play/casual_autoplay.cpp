/*
 * Steers the pointer on the main game screen by the shared autoplay aim, made late and imprecise.
 * When the watched ball changes course, a new delay and a new error are drawn, and the last
 * pointer position is held until the delay runs out. From then on the aim is worked out every
 * frame with that same error.
 */
#include "play/casual_autoplay.hpp"

#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "play/autoplay.hpp"
#include "play/ball.hpp"
#include "play/bat.hpp"
#include "play/powerup.hpp"
#include "shell/screens.hpp"

namespace bf {

namespace {

int signOf(double v) {
  return (v > 0) - (v < 0);
}

}  // namespace

bool CasualAutoplay::wants(const Powerup& powerup, long frame) {
  auto [it, fresh] = wishes_.try_emplace(powerup.serial());
  // Drawn only on first sight, so asking again every frame cannot turn a refusal into a catch.
  if (fresh) it->second = Wish{random_.real01() < kCatchChance, frame};
  return it->second.wanted && frame - it->second.seenAt >= kReactionMin;
}

void CasualAutoplay::operator()(Runtime& runtime, InputState& input) {
  const Screen& screen = runtime.screen();
  if (screen.name() != kRoomMainGame) return;
  const Bat* bat = screen.first<Bat>();
  if (bat == nullptr) return;
  const long frame = screen.frame();
  Course seen;
  if (const Ball* ball = autoplayWatchedBall(screen))
    seen = Course{ball->serial(), signOf(ball->dx), signOf(ball->dy)};
  if (!(seen == course_)) {
    course_ = seen;
    reactAt_ = frame + random_.integer(kReactionMin, kReactionMax);
    const bool lapse = random_.real01() < kLapseChance;
    const double reach = lapse ? kLapseError : kPlacementError * bat->width() / 2;
    // A bat 120 wide gives 0.25 * 120 / 2, up to 15 pixels either way; a lapse allows 200.
    error_ = random_.real(-reach, reach);
  }
  if (frame >= reactAt_) {
    const PowerupWish wish = [&](const Powerup& p) { return wants(p, frame); };
    pointerX_ = autoplayPointerX(screen, *bat, frame, wish) + error_;
  }
  input.x = pointerX_;
  input.y = Bat::kY + 100;
  autoplayServe(screen, input, frame);
}

}  // namespace bf
