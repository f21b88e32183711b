#include "ui/save_notice.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"
#include "engine/rect.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr Rect kBanner{180, 1468, 780, 1540};
constexpr double kCornerRadius = 20;
constexpr double kBannerAlpha = 0.8;
constexpr double kOutline = 2;

// A filled rectangle with rounded corners, in flat strips.
void fillRounded(Canvas& canvas, const Rect& r, double radius, int colour, double alpha) {
  canvas.rect(r.left, r.top + radius, r.right, r.bottom - radius, false, colour, alpha);
  const int strips = std::max(2, static_cast<int>(std::ceil(radius / 2)));
  for (int i = 0; i < strips; ++i) {
    const double y0 = radius * i / strips, y1 = radius * (i + 1) / strips;
    const double dy = radius - (y0 + y1) / 2;
    const double inset = radius - std::sqrt(radius * radius - dy * dy);
    canvas.rect(r.left + inset, r.top + y0, r.right - inset, r.top + y1, false, colour, alpha);
    canvas.rect(r.left + inset, r.bottom - y1, r.right - inset, r.bottom - y0, false, colour,
                alpha);
  }
}

}  // namespace

void SaveNotice::onCreate() {
  depth = kDepth;
}

bool SaveNotice::showing() const {
  return !gs().saveNotice.empty() && ms() < gs().saveNoticeUntil;
}

void SaveNotice::drawOverlayEnd(Canvas& canvas) {
  if (!showing()) return;
  // Every other entity finds the colour, font and alignment it left.
  const DrawState kept = canvas.state();
  fillRounded(canvas, kBanner, kCornerRadius, kBlack, kBannerAlpha);
  DrawState& state = canvas.state();
  state.font = FontId::font24;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  state.colour = kWhite;
  state.alpha = 1;
  draw_text_outline(canvas, (kBanner.left + kBanner.right) / 2, (kBanner.top + kBanner.bottom) / 2,
                    kOutline, gs().saveNotice);
  canvas.state() = kept;
}

}  // namespace bf
