/*
 * Renders contact sheets of levels as PNG files, up to eight levels to a sheet in four columns and
 * two rows. Each level gets a caption and a panel, in which walls and bat are painted first and
 * the bricks on top in list order. A Panel turns game pixels into sheet pixels, so the brick
 * helpers work on rectangles that are already scaled. One Raster holds a whole sheet and is
 * written out before the next sheet is begun.
 */
#include "preview.hpp"

#include <cmath>
#include <cstdio>

#include "raster.hpp"

namespace bf::levels {
namespace {

// The part of the screen shown: the walls, the bricks' area and the bat.
constexpr int kViewLeft = 0;
constexpr int kViewTop = 160;
constexpr int kViewWidth = 960;
constexpr int kViewHeight = 1300;
// At 0.4 a panel is 384 x 520 pixels and an 80 x 40 brick comes out as 32 x 16, which the fixed
// pixel offsets in the brick helpers have to fit into.
constexpr double kScale = 0.4;

constexpr int kPanelWidth = static_cast<int>(kViewWidth * kScale);
constexpr int kPanelHeight = static_cast<int>(kViewHeight * kScale);
constexpr int kCaptionHeight = 26;
constexpr int kMargin = 12;
constexpr int kColumns = 4;
constexpr int kRows = 2;

constexpr Rgb kBackground{18, 18, 28};
constexpr Rgb kSheetColour{40, 40, 48};
constexpr Rgb kWallColour{90, 90, 104};
constexpr Rgb kHatchColour{150, 150, 160};
constexpr Rgb kPortalRing{150, 60, 200};

// Maps game pixels into one panel of the sheet.
struct Panel {
  int left, top;
  int x(int gameX) const {
    return left + static_cast<int>(std::lround((gameX - kViewLeft) * kScale));
  }
  int y(int gameY) const {
    return top + static_cast<int>(std::lround((gameY - kViewTop) * kScale));
  }
};

// A brick's rectangle in sheet pixels; right and bottom are exclusive, as Raster::fillRect
// expects.
struct Screen {
  int left, top, right, bottom;
};

// Both edges are mapped, not one edge plus a scaled size, so bricks that touch in the game share
// an edge on the sheet. In a panel at 0, 0 a brick at 80, 246 runs from 32, 34 to 64, 50.
Screen onScreen(const Panel& p, const Brick& b) {
  return {p.x(b.x), p.y(b.y), p.x(b.x + kBrickWidth), p.y(b.y + kBrickHeight)};
}

void drawArrows(Raster& r, const Screen& s, Effect effect, Rgb c) {
  int cx = (s.left + s.right) / 2, cy = (s.top + s.bottom) / 2;
  if (effect == Effect::kLeftRight) {
    // The right edge is exclusive, so right - 6 leaves five pixels free, just as left + 5 does.
    int l = s.left + 5, rt = s.right - 6;
    r.line(l, cy, rt, cy, c);
    r.line(l, cy, l + 3, cy - 3, c);
    r.line(l, cy, l + 3, cy + 3, c);
    r.line(rt, cy, rt - 3, cy - 3, c);
    r.line(rt, cy, rt - 3, cy + 3, c);
  } else {
    // Whatever is not left-right gets the vertical arrow, so the caller must have checked that the
    // brick moves.
    int t = s.top + 2, b = s.bottom - 3;
    r.line(cx, t, cx, b, c);
    r.line(cx, t, cx - 3, t + 3, c);
    r.line(cx, t, cx + 3, t + 3, c);
    r.line(cx, b, cx - 3, b - 3, c);
    r.line(cx, b, cx + 3, b - 3, c);
  }
}

void drawSolid(Raster& r, const Screen& s) {
  r.fillRect(s.left, s.top, s.right, s.bottom, rgbOf(kWhite));
  for (int y = s.top; y < s.bottom; ++y) {
    for (int x = s.left; x < s.right; ++x) {
      // x + y is constant along a diagonal, which gives slanting stripes five pixels apart. Sheet
      // coordinates are used, so the stripes run on unbroken from one brick to its neighbour.
      if ((x + y) % 5 == 0) r.plot(x, y, kHatchColour);
    }
  }
  r.outline(s.left, s.top, s.right, s.bottom, kHatchColour);
}

void drawPortal(Raster& r, const Screen& s) {
  r.fillRect(s.left, s.top, s.right, s.bottom, rgbOf(kWhite));
  int cx = (s.left + s.right) / 2, cy = (s.top + s.bottom) / 2;
  int h = (s.bottom - s.top) / 2;
  // With a 16 pixel high brick h is 8, and the integer divisions give radii of 5 x 2, 10 x 5 and
  // 15 x 8.
  for (int ring = 1; ring <= 3; ++ring)
    r.ellipse(cx, cy, ring * h / 2 + ring, ring * h / 3, kPortalRing);
  r.fillRect(cx - 1, cy - 1, cx + 2, cy + 2, kPortalRing);
}

void drawBreakable(Raster& r, const Screen& s, const Brick& b) {
  Rgb c = rgbOf(b.colour);
  // Leaves before the fill, so the background shows through a hidden brick and it gets neither
  // crack nor arrows.
  if (b.effect == Effect::kHidden) {
    r.dottedOutline(s.left, s.top, s.right, s.bottom, c);
    r.dottedOutline(s.left + 2, s.top + 2, s.right - 2, s.bottom - 2, scaled(c, 0.6));
    return;
  }
  r.fillRect(s.left, s.top, s.right, s.bottom, c);
  r.outline(s.left, s.top, s.right, s.bottom, scaled(c, 0.55));
  if (b.type == BrickType::kDouble) {
    Rgb crack = scaled(c, 0.4);
    int cx = (s.left + s.right) / 2, h = s.bottom - s.top;
    r.line(cx - 4, s.top, cx, s.top + h / 2, crack);
    r.line(cx, s.top + h / 2, cx - 2, s.bottom - 1, crack);
    r.line(cx, s.top + h / 2, cx + 6, s.top + h / 2 + 2, crack);
  }
  if (isMoving(b)) drawArrows(r, s, b.effect, contrastOn(c));
}

void drawBrick(Raster& r, const Panel& p, const Brick& b) {
  Screen s = onScreen(p, b);
  if (b.type == BrickType::kSolid) return drawSolid(r, s);
  if (b.type == BrickType::kPortal) return drawPortal(r, s);
  drawBreakable(r, s, b);
}

void drawField(Raster& r, const Panel& p) {
  r.fillRect(p.x(kViewLeft), p.y(kViewTop), p.x(kViewLeft + kViewWidth),
             p.y(kViewTop + kViewHeight), kWallColour);
  // Painted over the wall colour from kWallTop to the panel's bottom, which leaves walls at the
  // left, right and top and an open end below the bat.
  r.fillRect(p.x(kWallLeft), p.y(kWallTop), p.x(kWallRight), p.y(kViewTop + kViewHeight),
             kBackground);
  r.fillRect(p.x(400), p.y(kBatY), p.x(560), p.y(kBatY + 20), Rgb{220, 220, 230});
}

std::string caption(const Level& level) {
  char text[96];
  // snprintf cuts a long name to fit the buffer and still ends the text with a null.
  std::snprintf(text, sizeof text, "%d  %s  %.0f", level.number, level.name.c_str(), level.score);
  return text;
}

void drawLevel(Raster& r, const Level& level, int left, int top) {
  r.text(left + 2, top + 4, caption(level), 2, Rgb{230, 230, 230});
  Panel panel{left, top + kCaptionHeight};
  drawField(r, panel);
  for (const Brick& b : level.bricks) drawBrick(r, panel, b);
}

}  // namespace

bool writePreviews(const std::vector<Level>& levels, const std::string& outDir) {
  constexpr int kWidth = kMargin + kColumns * (kPanelWidth + kMargin);
  constexpr int kHeight = kMargin + kRows * (kCaptionHeight + kPanelHeight + kMargin);
  constexpr int kPerSheet = kColumns * kRows;
  bool ok = true;
  // Sheets are cut by position, not by world number, so the levels must come in world order with
  // eight to each world. An empty list writes nothing and returns true.
  for (std::size_t first = 0; first < levels.size(); first += kPerSheet) {
    Raster sheet(kWidth, kHeight, kSheetColour);
    for (std::size_t i = first; i < levels.size() && i < first + kPerSheet; ++i) {
      int slot = static_cast<int>(i - first);
      // Slot 5 is column 1 of row 1, so its corner is at 12 + 396 = 408 across and 12 + 558 = 570
      // down.
      int left = kMargin + (slot % kColumns) * (kPanelWidth + kMargin);
      int top = kMargin + (slot / kColumns) * (kCaptionHeight + kPanelHeight + kMargin);
      drawLevel(sheet, levels[i], left, top);
    }
    std::string path = outDir + "/world" + std::to_string(levels[first].world) + ".png";
    // The write stands before && ok, so a failed sheet does not keep the later ones from being
    // written.
    ok = sheet.writePng(path) && ok;
  }
  return ok;
}

}  // namespace bf::levels
