/*
 * Builds small icons as shapes without painting anything; the caller chooses colours and how the
 * parts combine. Arrows are laid out along an axis and then turned, while the other icons are
 * proportioned from their given sizes. Shapes that belong together, such as the padlock's parts or
 * the speaker and its waves, line up only when they get the same centre and size.
 */
#include "icons.hpp"

namespace art {

namespace {

// A point `along` the axis and `across` it from an origin.
struct Frame {
  Vec2 origin, axis, normal;
  Vec2 at(float along, float across) const { return origin + axis * along + normal * across; }
};

Frame frameAt(Vec2 origin, float angle) {
  const Vec2 axis{std::cos(angle), std::sin(angle)};
  // The normal is the axis turned a quarter clockwise on screen, so a positive `across` lies to
  // the right of the direction of travel.
  return {origin, axis, {-axis.y, axis.x}};
}

constexpr float kRound = 1.2f;

}  // namespace

Shape arrowShape(Vec2 from, Vec2 to, float shaftWidth, float headWidth, float headLength) {
  const float total = length(to - from);
  const Vec2 d = to - from;
  const Frame f = frameAt(from, std::atan2(d.y, d.x));
  // The outline is drawn too small by kRound and then grown back, which rounds the corners yet
  // keeps the asked widths: a shaft of 10 has a half-width of 3.8, then 5. Shaft and head must
  // therefore be wider than 2.4.
  const float s = shaftWidth * 0.5f - kRound, h = headWidth * 0.5f - kRound;
  // headLength should be less than the total, or the neck falls behind the tail.
  const float tip = total - kRound * 1.6f, neck = total - headLength;
  return grown(polygon({f.at(kRound, -s), f.at(neck, -s), f.at(neck, -h), f.at(tip, 0),
                        f.at(neck, h), f.at(neck, s), f.at(kRound, s)}),
               kRound);
}

Shape doubleArrow(Vec2 centre, float length, float shaftWidth, float headWidth, float headLength,
                  float angle) {
  const Frame f = frameAt(centre, angle);
  const float s = shaftWidth * 0.5f - kRound, h = headWidth * 0.5f - kRound;
  // The parameter `length` hides the function of that name here. Both heads have to fit, so
  // headLength must stay below half of it.
  const float tip = length * 0.5f - kRound * 1.6f, neck = length * 0.5f - headLength;
  return grown(
      polygon({f.at(-tip, 0), f.at(-neck, -h), f.at(-neck, -s), f.at(neck, -s), f.at(neck, -h),
               f.at(tip, 0), f.at(neck, h), f.at(neck, s), f.at(-neck, s), f.at(-neck, h)}),
      kRound);
}

Shape plusSign(Vec2 centre, float size, float thickness) {
  const float r = thickness * 0.3f;
  return unite(roundedRect(boxAt(centre, size, thickness), r),
               roundedRect(boxAt(centre, thickness, size), r));
}

Shape minusSign(Vec2 centre, float size, float thickness) {
  return roundedRect(boxAt(centre, size, thickness), thickness * 0.3f);
}

Shape eyeWhite(Vec2 centre, float width, float height) {
  const float w = width * 0.5f, h = height * 0.5f;
  // The eye is the overlap of two equal circles, one moved down and one up. For 40 by 20, w is 20
  // and h is 10, giving radius 25 and offset 15: the top lies at 15 - 25 = -10 and the corners at
  // 20 either side. The height must be above zero and no more than the width.
  const float radius = (h + w * w / h) * 0.5f;
  const float offset = (w * w / h - h) * 0.5f;
  return intersect(circle(centre + Vec2{0, offset}, radius),
                   circle(centre - Vec2{0, offset}, radius));
}

Shape padlockBody(Vec2 centre, float size) {
  return roundedRect(boxAt(centre + Vec2{0, size * 0.16f}, size * 0.78f, size * 0.6f), size * 0.1f);
}

Shape padlockShackle(Vec2 centre, float size) {
  const Vec2 top = centre + Vec2{0, -size * 0.2f};
  const float r = size * 0.24f;
  // The legs end 0.05 of the size below the centre, while the body starts 0.14 above it, so they
  // are tucked in and leave no gap.
  std::vector<Vec2> path{top + Vec2{-r, size * 0.25f}};
  for (Vec2 p : arcPoints(top, r, r, kPi, kTau, 24)) path.push_back(p);
  path.push_back(top + Vec2{r, size * 0.25f});
  return polyline(path, size * 0.12f);
}

Shape padlockKeyhole(Vec2 centre, float size) {
  const Vec2 c = centre + Vec2{0, size * 0.1f};
  return unite(
      circle(c, size * 0.075f),
      polygon({c + Vec2{-size * 0.035f, 0}, c + Vec2{size * 0.035f, 0},
               c + Vec2{size * 0.06f, size * 0.2f}, c + Vec2{-size * 0.06f, size * 0.2f}}));
}

Shape musicNotes(Vec2 centre, float size) {
  const float u = size / 10.0f;
  const Vec2 left = centre + Vec2{-2.6f * u, 3.0f * u};
  const Vec2 right = centre + Vec2{2.8f * u, 2.2f * u};
  const auto head = [u](Vec2 c) {
    return rotatedAbout(ellipse(c, 1.7f * u, 1.25f * u), c, -0.45f);
  };
  const float stem = 0.7f * u;
  const Vec2 leftTop = left + Vec2{1.35f * u, -6.6f * u};
  const Vec2 rightTop = right + Vec2{1.35f * u, -6.6f * u};
  // The beam reaches half a stem past each stem's middle, so its ends sit flush with their outer
  // sides. It is 1.9u thick at both ends.
  return unite(
      {head(left), head(right), segment(left + Vec2{1.35f * u, -0.4f * u}, leftTop, stem),
       segment(right + Vec2{1.35f * u, -0.4f * u}, rightTop, stem),
       polygon({leftTop + Vec2{-stem * 0.5f, -0.2f * u}, rightTop + Vec2{stem * 0.5f, -1.0f * u},
                rightTop + Vec2{stem * 0.5f, 0.9f * u}, leftTop + Vec2{-stem * 0.5f, 1.7f * u}})});
}

Shape speaker(Vec2 centre, float size) {
  const float u = size / 10.0f;
  // Moved left to leave room for soundWaves at the same centre: the speaker ends at about 0.9u,
  // and the inner wave stays to the right of that.
  const Vec2 c = centre + Vec2{-2.0f * u, 0};
  return grown(polygon({c + Vec2{-2.8f * u, -1.5f * u}, c + Vec2{-0.6f * u, -1.5f * u},
                        c + Vec2{2.4f * u, -4.0f * u}, c + Vec2{2.4f * u, 4.0f * u},
                        c + Vec2{-0.6f * u, 1.5f * u}, c + Vec2{-2.8f * u, 1.5f * u}}),
               0.5f * u);
}

Shape soundWaves(Vec2 centre, float size) {
  const float u = size / 10.0f;
  const Vec2 c = centre + Vec2{0.6f * u, 0};
  return unite(polyline(arcPoints(c, 2.0f * u, 2.2f * u, -0.9f, 0.9f, 16), 0.9f * u),
               polyline(arcPoints(c, 4.0f * u, 4.4f * u, -0.85f, 0.85f, 20), 0.9f * u));
}

}  // namespace art
