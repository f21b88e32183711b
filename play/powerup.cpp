#include "play/powerup.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "play/bat.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kFallSpeed = 4;
constexpr double kGoneBelow = 1600;
constexpr double kHalfSize = 28;  // the icon is 56 px across
constexpr double kStarScale = 1.5;
// A star is caught by the whole of it as drawn, and is drawn toward the bat
// as it falls: at most this many pixels sideways a frame.
constexpr double kStarHalfSize = kHalfSize * kStarScale;
constexpr double kStarDrift = 2;
constexpr double kShadowOffset = 10;
constexpr double kShadowAlpha = 0.75;
constexpr int kIconFrames = 8;
constexpr double kPixelsPerIconFrame = 16;
// Capsules are drawn larger than their image, with a large letter, so that
// what one holds reads at a glance on a phone; the catch is unchanged.
constexpr double kCapsuleScale = 1.5;

}  // namespace

void Powerup::onCreate() {
  depth = -2000;
  mask = Rect{-kHalfSize, -kHalfSize, kHalfSize, kHalfSize};
}

void Powerup::onUpdate() {
  y += kFallSpeed;
  if (y > kGoneBelow) {
    remove();
    return;
  }
  if (type == PowerUpKind::Star) {
    mask = Rect{-kStarHalfSize, -kStarHalfSize, kStarHalfSize, kStarHalfSize};
    if (const Bat* bat = screen().first<Bat>())
      x += std::clamp(bat->x - x, -kStarDrift, kStarDrift);
  }
  if (screen().collides(*this, x, y, Bat::kKind)) catchBy();
}

void Powerup::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (type == PowerUpKind::Star) {
    canvas.image({spriteNamed("spr_star"), 0, x + kShadowOffset, y + kShadowOffset, kStarScale,
                  kStarScale, y, kBlack, kShadowAlpha});
    return;
  }
  const Sprite* icon = spriteNamed("spr_shadow_icon");
  const double k = kCapsuleScale;
  canvas.image({icon, 0, x, y, k, k, 0, kBlack, 1});
  canvas.image({icon, 0, x + kShadowOffset, y + kShadowOffset, k, k, 0, kBlack, kShadowAlpha});
}

void Powerup::drawBody(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (type == PowerUpKind::Star) {
    // Spins 4 degrees a frame as it falls.
    canvas.image({spriteNamed("spr_star"), 0, x, y, kStarScale, kStarScale, y, kWhite, 1});
    return;
  }
  // Every other type looks the same while it falls; the frames cycle with
  // the distance fallen.
  const int step = static_cast<int>(std::floor(y / kPixelsPerIconFrame));
  const int iconFrame = ((step % kIconFrames) + kIconFrames) % kIconFrames;
  canvas.image(
      {spriteNamed("spr_lasers"), iconFrame, x, y, kCapsuleScale, kCapsuleScale, 1, kWhite, 1});
  // The letter tells the player what the capsule holds, so they can choose
  // to catch or dodge it.
  DrawState& s = canvas.state();
  s.font = FontId::font36;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  s.colour = kWhite;
  s.alpha = 1;
  draw_text_outline(canvas, x, y, 2, capsuleLetter(type));
}

const char* capsuleLetter(PowerUpKind type) {
  switch (type) {
    case PowerUpKind::Lasers:
      return "L";
    case PowerUpKind::Multiball:
      return "M";
    case PowerUpKind::StickyBat:
      return "S";
    case PowerUpKind::Expand:
      return "+";
    case PowerUpKind::Shrink:
      return "-";
    case PowerUpKind::Slow:
      return "<";
    case PowerUpKind::Fast:
      return ">";
    case PowerUpKind::Fireball:
      return "F";
    default:
      return "";
  }
}

void Powerup::describe(Fields& out) const {
  out.number("type", static_cast<int>(type));
}

}  // namespace bf
