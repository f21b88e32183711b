/*
 * Draws a small picture of a level: a backdrop, a coloured block for each brick inside the
 * previewed area, and an outline last, over the blocks. Positions are scaled from kPreviewedArea
 * into the caller's box.
 */
#include "levelselect/level_preview.hpp"

#include "engine/canvas.hpp"
#include "engine/colour.hpp"

namespace bf {

namespace {

constexpr double kBrickW = 80, kBrickH = 40;
constexpr int kBackdrop = makeColour(8, 10, 30);
constexpr int kEdge = makeColour(90, 110, 190);
constexpr int kUnbreakable = makeColour(150, 150, 165);
constexpr int kPortal = makeColour(160, 90, 230);
constexpr double kHiddenAlpha = 0.35;

// Types 2 and 3 have a fixed colour whatever the record's own says.
int blockColour(const BrickRecord& b) {
  if (b.type == 2) return kUnbreakable;
  if (b.type == 3) return kPortal;
  return Colour::fromNumber(b.colour).rgb();
}

}  // namespace

void drawLevelPreview(Canvas& canvas, const std::vector<BrickRecord>& bricks, const Rect& into) {
  canvas.rect(into.left, into.top, into.right, into.bottom, false, kBackdrop, 1);
  // The scale comes from the widths alone and serves both directions, so the box needs the
  // proportions of kPreviewedArea to be filled exactly.
  const double s = into.width() / kPreviewedArea.width();
  // A block a little smaller than its brick, so that rows read as bricks.
  const double gap = s * 4;
  for (const BrickRecord& b : bricks) {
    const Rect brick{b.x, b.y, b.x + kBrickW, b.y + kBrickH};
    // A brick even partly outside the area is left out whole, not clipped.
    if (brick.left < kPreviewedArea.left || brick.right > kPreviewedArea.right ||
        brick.top < kPreviewedArea.top || brick.bottom > kPreviewedArea.bottom)
      continue;
    const double l = into.left + (brick.left - kPreviewedArea.left) * s;
    const double t = into.top + (brick.top - kPreviewedArea.top) * s;
    const double alpha = b.effect == BrickEffect::Hidden ? kHiddenAlpha : 1;
    // With s at 0.25 the gap is 1, so an 80 by 40 brick becomes a 19 by 9 block, set in by 0.5 on
    // each side.
    canvas.rect(l + gap / 2, t + gap / 2, l + kBrickW * s - gap / 2, t + kBrickH * s - gap / 2,
                false, blockColour(b), alpha);
  }
  canvas.rect(into.left, into.top, into.right, into.bottom, true, kEdge, 1);
}

}  // namespace bf
