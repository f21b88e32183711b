#include "play/brick.hpp"

#include "engine/canvas.hpp"
#include "engine/fields.hpp"
#include "play/ball.hpp"
#include "play/play_field.hpp"

namespace bf {

namespace {

constexpr double kWidth = 80, kHeight = 40;
// The lowest top edge at which a brick still lies inside the bricks' area.
constexpr double kLowestTop = 1206;
constexpr double kShadowOffset = 10;

// The hit flash: each channel moves toward white by the share of the flash
// still to run.
int flashTint(int colour, double share) {
  auto toWhite = [share](int v) { return static_cast<int>(v + (255 - v) * share); };
  return makeColour(toWhite(colourRed(colour)), toWhite(colourGreen(colour)),
                    toWhite(colourBlue(colour)));
}

}  // namespace

bool Brick::withinReach() const {
  return box().overlaps(kOpenField);
}

void Brick::onCreate() {
  sprite = spriteNamed("spr_brick1");
  mask = Rect{0, 0, kWidth, kHeight};
  depth = 0;
}

void Brick::onUpdate() {
  frame = static_cast<int>(type);
  if (!isMoving(effect)) return;
  const double stepX = effect == BrickEffect::LeftRight ? dir : 0;
  const double stepY = effect == BrickEffect::UpDown ? dir : 0;
  const double nx = x + stepX, ny = y + stepY;
  // Turns back rather than push into a solid or a ball, or sink below the area.
  if (screen().collides(*this, nx, ny, BaseSolid::kKind) ||
      screen().collides(*this, nx, ny, Ball::kKind) || ny > kLowestTop) {
    dir = -dir;
    return;
  }
  x = nx;
  y = ny;
}

void Brick::drawBody(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (hidden()) return;
  int shade = col.rgb();
  const int flashLeft = frameTimer(0);
  if (flashLeft > 0 && type != kIndestructible)
    shade = flashTint(shade, static_cast<double>(flashLeft) / brickDecay);
  canvas.image({sprite, static_cast<int>(type), x, y, 1, 1, 0, shade, 1});
  if (type == kDoubleHit && hp == 1)
    canvas.image({spriteNamed("spr_cracks1"), 0, x, y, 1, 1, 0, kWhite, 1});
  if (gs().settings.brickMarks) drawTypeMark(canvas);
}

// With brick marks on, each type carries a shape of its own, so it is told
// apart without its colour: one pip for a single hit, two for a double, a
// cross for the unbreakable, a ring for a portal.
void Brick::drawTypeMark(Canvas& canvas) const {
  const double cx = x + kWidth / 2, cy = y + kHeight / 2;
  auto pip = [&](double px) {
    canvas.rect(px - 6, cy - 6, px + 6, cy + 6, false, kBlack, 0.85);
    canvas.rect(px - 3, cy - 3, px + 3, cy + 3, false, kWhite, 1);
  };
  if (type == kSingleHit) pip(cx);
  if (type == kDoubleHit) {
    pip(cx - 14);
    pip(cx + 14);
  }
  if (type == kIndestructible) {
    for (double w : {7.0, 3.0}) {
      const int c = w > 5 ? kBlack : kWhite;
      canvas.line(cx - 12, cy - 12, cx + 12, cy + 12, w, c, 1);
      canvas.line(cx - 12, cy + 12, cx + 12, cy - 12, w, c, 1);
    }
  }
  if (type == kPortal) {
    for (double w : {7.0, 3.0}) {
      const int c = w > 5 ? kBlack : kWhite;
      const double r = 12;
      canvas.line(cx, cy - r, cx + r, cy, w, c, 1);
      canvas.line(cx + r, cy, cx, cy + r, w, c, 1);
      canvas.line(cx, cy + r, cx - r, cy, w, c, 1);
      canvas.line(cx - r, cy, cx, cy - r, w, c, 1);
    }
  }
}

void Brick::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  if (hidden()) return;
  canvas.image({spriteNamed("spr_brick_frames"), 0, x + kShadowOffset, y + kShadowOffset, 1, 1, 0,
                kBlack, 0.75});
}

void Brick::describe(Fields& out) const {
  out.number("type", type);
  out.number("col", col.rgb());
  out.text("effect", effectCode(effect));
  out.number("hp", hp);
  out.number("powerup", static_cast<int>(powerup));
  out.number("dir", dir);
  out.number("brickDecay", brickDecay);
  out.number("exhaustAngle", exhaustAngle);
}

}  // namespace bf
