/*
 * Shows the game state's save notice on a banner while its text is not empty and the game clock is
 * before its end time. Both are read again at each draw, so nothing here needs resetting when the
 * notice ends.
 */
#include "ui/save_notice.hpp"

#include "engine/canvas.hpp"
#include "engine/rect.hpp"
#include "engine/rounded_rect.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr Rect kBanner{180, 1468, 780, 1540};
constexpr double kCornerRadius = 20;
constexpr double kBannerAlpha = 0.8;
constexpr double kOutline = 2;

}  // namespace

void SaveNotice::onCreate() {
  depth = kDepth;
}

void SaveNotice::drawOverlayEnd(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  const SaveStatus& saves = gs().saves;
  if (saves.notice.empty() || rt().gameMs() >= saves.noticeUntil) return;
  fillRoundedRect(canvas, kBanner, kCornerRadius, kBlack, kBannerAlpha);
  // The outline call takes its font, alignment, colour and alpha from this state, so they are set
  // first.
  DrawState& state = canvas.state();
  state.font = FontId::font24;
  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  state.colour = kWhite;
  state.alpha = 1;
  draw_text_outline(canvas, (kBanner.left + kBanner.right) / 2, (kBanner.top + kBanner.bottom) / 2,
                    kOutline, saves.notice);
}

}  // namespace bf
