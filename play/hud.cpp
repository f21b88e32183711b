#include "play/hud.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "engine/rounded_rect.hpp"
#include "play/controller_game.hpp"
#include "ui/number_text.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kOutline = 2;

// Stars to the right of the bar, left to right.
constexpr double kStarX = 748, kStarY = 100, kStarGap = 62;
// Score and best score on one line above the bar, large enough to read on
// a phone (digits 14 CSS px tall on a screen 390 px wide).
constexpr double kScoreX = 141, kBestX = 560, kScoreY = 44;
constexpr FontId kScoreFont = FontId::font36;

// The multiplier bar: full at a charge of 350.
constexpr double kBarX = 141, kBarY = 82, kBarWidth = 539, kBarHeight = 35;
constexpr double kBarFullCharge = 350;
constexpr double kTickBottom = 152, kTickWidth = 4, kTickAlpha = 0.75;
// Ticks at the charges 0, 50, 125, 225; the last one stands just inside the
// bar's end.
constexpr std::array<double, 5> kTickX{141, 218, 333.5, 487.5, 676};
constexpr std::array<double, 5> kLabelX{141, 218, 333.5, 487.5, 680};
constexpr double kLabelY = 176;
// The labels and the level label stand on dark plates, so that they keep a
// contrast of 3:1 or more whatever the frame and backdrop behind them.
constexpr int kPlateColour = makeColour(14, 18, 40);
constexpr double kPlateAlpha = 0.85, kPlateRadius = 12;
constexpr Rect kLabelPlate{108, 157, 714, 195};
constexpr int kUnlit = makeColour(150, 150, 165);

// Along the left rail, reading upward and ending at kLevelY: in the clear
// stretch between the rail's first two bolt plates (at 400 and 800), which
// would hide its first letters if it ran over one.
constexpr double kLevelX = 40, kLevelY = 490;
constexpr int kLevelTop = makeColour(215, 220, 235), kLevelBottom = makeColour(160, 170, 195);

void drawStars(const ControllerGame& c, Canvas& canvas) {
  const Sprite* star = c.spriteNamed("spr_star_med");
  const int shown = std::min(3, c.record().levelStars);
  for (int i = 0; i < shown; ++i) {
    const double scale = i == shown - 1 ? 1 + c.record().starscale : 1;
    canvas.image({star, 0, kStarX + kStarGap * i, kStarY, scale, scale, 0, kWhite, 1});
  }
}

double barShare(const PlayRecord& record) {
  return std::min(1.0, record.gamemultibar / kBarFullCharge);
}

void drawScores(const ControllerGame& c, Canvas& canvas) {
  DrawState& s = canvas.state();
  s.font = kScoreFont;
  s.halign = HAlign::Left;
  s.valign = VAlign::Middle;
  draw_text_outline_grad(canvas, kScoreX, kScoreY, kOutline, kYellow, kOrange,
                         "Score " + scoreText(c.record().gamecurrscore));
  draw_text_outline_grad(canvas, kBestX, kScoreY, kOutline, kYellow, kWhite,
                         "Hi " + scoreText(c.record().highscore));
}

void drawBar(const ControllerGame& c, Canvas& canvas) {
  canvas.state().alpha = 1;
  const double width = barShare(c.record()) * kBarWidth;
  if (width > 0)
    canvas.imagePart(
        {c.spriteNamed("spr_multi_fore"), 1, 0, 0, width, kBarHeight, kBarX, kBarY, kWhite, 1});
}

void drawTicks(Canvas& canvas) {
  DrawState& s = canvas.state();
  s.alpha = kTickAlpha;
  s.colour = kDarkGrey;
  for (double x : kTickX) canvas.drawLineWidth(x, kBarY, x, kTickBottom, kTickWidth);
}

void drawMultiplierLabels(const ControllerGame& c, Canvas& canvas) {
  fillRoundedRect(canvas, kLabelPlate, kPlateRadius, kPlateColour, kPlateAlpha);
  DrawState& s = canvas.state();
  s.alpha = 1;
  s.font = FontId::font24;
  s.colour = kYellow;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  for (int i = 0; i < 5; ++i) {
    const int label = i + 1;
    if (label > 1 && c.record().gamemultiplier < label) s.colour = kUnlit;
    draw_text_outline(canvas, kLabelX[i], kLabelY, kOutline, "x" + std::to_string(label));
  }
}

void drawLevelLabel(const ControllerGame& c, Canvas& canvas, const FontBank& fonts) {
  DrawState& s = canvas.state();
  s.halign = HAlign::Right;
  s.valign = VAlign::Middle;
  s.font = FontId::font36;
  s.alpha = 1;
  const std::string text = "Level   " + numberText(c.gs().levelNum);
  // Right-aligned and turned a quarter: the text runs down from its anchor.
  const Font& font = fonts.get(FontId::font36);
  const double half = font.lineHeight() / 2, length = font.lineWidth(text);
  fillRoundedRect(canvas, {kLevelX - half, kLevelY - 10, kLevelX + half, kLevelY + length + 10},
                  kPlateRadius, kPlateColour, kPlateAlpha);
  draw_text_outline_grad2(canvas, kLevelX, kLevelY, kOutline, 90, kLevelTop, kLevelBottom, text);
}

}  // namespace

void makeBarPartType(ParticleType& t) {
  t.shape = ParticleShape::Flare;
  t.sizeMin = t.sizeMax = 0.25;
  t.sizeIncrease = 0;
  t.directionMin = 70;
  t.directionMax = 110;
  t.speedMin = 0;
  t.speedMax = 3;
  t.gravity = 0.15;
  t.gravityDirection = 90;
  t.lifeMin = t.lifeMax = 120;
  t.alphaStart = 1;
  t.alphaMiddle = 0;
  t.alphaEnd = 0;
  t.additive = true;
  t.colour = kYellow;
}

void sparkleBar(const PlayRecord& record, Random& random, ParticleSystem* sparkles,
                const ParticleType& type) {
  const double p = barShare(record);
  if (random.real01() < p / 2 && sparkles != nullptr) {
    const double r = random.real(0, kBarHeight);
    sparkles->emit(type, kBarX + p * kBarWidth, kBarY + r, 1, kYellow);
  }
}

void drawHud(const ControllerGame& c, const DrawView& view) {
  Canvas& canvas = view.canvas();
  drawStars(c, canvas);
  drawScores(c, canvas);
  drawBar(c, canvas);
  drawTicks(canvas);
  drawMultiplierLabels(c, canvas);
  drawLevelLabel(c, canvas, view.fonts());
  // The floating labels drawn after the display rely on this state.
  DrawState& s = canvas.state();
  s.halign = HAlign::Left;
  s.valign = VAlign::Middle;
  s.font = FontId::font36;
  s.alpha = 1;
  s.colour = kWhite;
}

}  // namespace bf
