/*
 * Fills a rounded rectangle with one middle band and mirrored strips above and below, each inset
 * to follow the corner arc. Strips meet without overlapping, so a translucent colour is not
 * blended twice.
 */
#include "engine/rounded_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"

namespace bf {

void fillRoundedRect(Canvas& canvas, const Rect& r, double radius, int colour, double alpha) {
  radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
  canvas.rect(r.left, r.top + radius, r.right, r.bottom - radius, false, colour, alpha);
  const int strips = std::max(2, static_cast<int>(std::ceil(radius / 2)));
  for (int i = 0; i < strips; ++i) {
    const double y0 = radius * i / strips, y1 = radius * (i + 1) / strips;
    const double dy = radius - (y0 + y1) / 2;  // from the corners' centres
    // With radius 10 there are 5 strips; the outermost has dy = 9 and inset 10 - sqrt(19), about
    // 5.6.
    const double inset = radius - std::sqrt(radius * radius - dy * dy);
    canvas.rect(r.left + inset, r.top + y0, r.right - inset, r.top + y1, false, colour, alpha);
    canvas.rect(r.left + inset, r.bottom - y1, r.right - inset, r.bottom - y0, false, colour,
                alpha);
  }
}

}  // namespace bf
