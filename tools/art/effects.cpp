/*
 * Soft light and shade for canvases whose colours are stored multiplied by their alpha. The shadow
 * and glow helpers paint a shape on a blank layer, blur only that layer and draw it over the
 * canvas, so what was there stays sharp. All blurring runs through one sliding box filter, first
 * along rows, then along columns.
 */
#include "effects.hpp"

#include <cmath>

#include "raster.hpp"

namespace art {

Canvas blankLike(const Canvas& canvas) {
  return Canvas(canvas.width(), canvas.height(), canvas.density(), canvas.top());
}

namespace {

// One box pass over a line of `count` pixels `stride` apart.
void boxLine(Rgba* line, int count, int stride, int radius, Edges edges, std::vector<Rgba>& copy) {
  // Results overwrite the line while later pixels still need the old values, so the sums read from
  // this copy.
  copy.resize(count);
  for (int i = 0; i < count; ++i) copy[i] = line[static_cast<std::ptrdiff_t>(i) * stride];
  auto get = [&](int i) -> Rgba {
    // The second remainder brings negative positions into range: with count 10, i = -3 gives -3 +
    // 10 = 7.
    if (edges == Edges::kWrap) return copy[((i % count) + count) % count];
    return (i < 0 || i >= count) ? Rgba{} : copy[i];
  };
  Rgba sum{};
  for (int i = -radius; i <= radius; ++i) {
    const Rgba v = get(i);
    sum = {sum.r + v.r, sum.g + v.g, sum.b + v.b, sum.a + v.a};
  }
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int i = 0; i < count; ++i) {
    line[static_cast<std::ptrdiff_t>(i) * stride] = {sum.r * scale, sum.g * scale, sum.b * scale,
                                                     sum.a * scale};
    // The window slides by adding one pixel and dropping one, so the cost per pixel does not grow
    // with the radius.
    const Rgba in = get(i + radius + 1), out = get(i - radius);
    sum = {sum.r + in.r - out.r, sum.g + in.g - out.g, sum.b + in.b - out.b, sum.a + in.a - out.a};
  }
}

}  // namespace

void blur(Canvas& canvas, float radius, Edges edges) {
  const float sigma = radius * canvas.density() * 0.5f;
  // Three boxes reaching b pixels each way have a variance of ((2b + 1)^2 - 1) / 4; solving that
  // for sigma squared gives b. At density 1, radius 10 means sigma 5 and (sqrt(101) - 1) / 2 =
  // 4.52, so b is 5.
  const int box =
      static_cast<int>(std::lround((std::sqrt(4.0f * sigma * sigma + 1.0f) - 1.0f) * 0.5f));
  if (box < 1) return;
  std::vector<Rgba> copy;
  Rgba* data = &canvas.at(0, 0);
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < canvas.height(); ++y)
      boxLine(data + static_cast<std::ptrdiff_t>(y) * canvas.width(), canvas.width(), 1, box, edges,
              copy);
    // Pictures tile sideways only, so columns fade out at top and bottom even under kWrap.
    for (int x = 0; x < canvas.width(); ++x)
      boxLine(data + x, canvas.height(), canvas.width(), box, Edges::kClear, copy);
  }
}

void softShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float radius, Rgba colour) {
  Canvas layer = blankLike(canvas);
  fill(layer, translated(shape, offset), colour);
  blur(layer, radius);
  canvas.draw(layer);
}

void glow(Canvas& canvas, const Shape& shape, float radius, Rgba colour) {
  Canvas layer = blankLike(canvas);
  fill(layer, grown(shape, radius * 0.25f), colour);
  blur(layer, radius);
  canvas.draw(layer);
}

void innerShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float radius, Rgba colour) {
  Canvas layer = blankLike(canvas);
  // The sheet reaches far past the shape, so its own blurred outer edge stays out of the part kept
  // by the clip.
  const Box area = shape.bounds.grown(radius * 3 + std::abs(offset.x) + std::abs(offset.y));
  fill(layer, subtract(roundedRect(area, 0), translated(shape, offset)), colour);
  blur(layer, radius);
  clipTo(layer, shape);
  canvas.draw(layer);
}

void posterise(Canvas& canvas, int levels) {
  const auto steps = static_cast<float>(levels);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      Rgba& p = canvas.at(x, y);
      if (p.a <= 0) continue;
      const float a = std::round(p.a * steps) / steps;
      // Colour must shrink or grow with alpha to stay premultiplied.
      const float k = a / p.a;
      p = {p.r * k, p.g * k, p.b * k, a};
    }
}

Canvas silhouette(const Canvas& canvas, Rgba colour) {
  Canvas out = blankLike(canvas);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const float a = canvas.at(x, y).a * colour.a;
      if (a > 0) out.at(x, y) = {colour.r * a, colour.g * a, colour.b * a, a};
    }
  return out;
}

void underlay(Canvas& canvas, const Canvas& below) {
  Canvas stacked = below;
  stacked.draw(canvas);
  canvas = std::move(stacked);
}

void clipTo(Canvas& canvas, const Shape& shape) {
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const float c = coverage(shape(canvas.centreOf(x, y)), canvas.density());
      Rgba& p = canvas.at(x, y);
      p = {p.r * c, p.g * c, p.b * c, p.a * c};
    }
  }
}

}  // namespace art
