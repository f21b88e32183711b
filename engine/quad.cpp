/*
 * Turns draw requests into quads: four screen corners, a texture rectangle and corner colours,
 * with no drawing of its own. Images and text are laid out around a local origin, then scaled,
 * turned and moved to their position by Turn, while image parts and lines compute their corners
 * directly. Text is measured in a first pass and placed in a second, because alignment and the
 * colour gradient both depend on the size of the whole block.
 */
#include "engine/quad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/font.hpp"
#include "engine/sprite.hpp"

namespace bf {

namespace {

struct Turn {
  double c = 1, s = 0;
  explicit Turn(double degrees) {
    // Angle 0 skips the trigonometry and keeps the exact 1 and 0 set above.
    if (degrees != 0) {
      c = std::cos(degrees * std::numbers::pi / 180);
      s = std::sin(degrees * std::numbers::pi / 180);
    }
  }
  // Counterclockwise on a screen whose y grows downward.
  void apply(double dx, double dy, double ox, double oy, double& outX, double& outY) const {
    // At 90 degrees c is about 0 and s is 1, so an offset of (1, 0) lands at (ox, oy - 1),
    // straight up.
    outX = ox + dx * c + dy * s;
    outY = oy - dx * s + dy * c;
  }
};

// Blends the three low bytes separately, so no channel carries into another. Halfway from 0x000000
// to 0xFFFFFF each gives lround(127.5) = 128, hence 0x808080.
int mixColour(int a, int b, double t) {
  auto ch = [&](int shift) {
    const double va = (a >> shift) & 255, vb = (b >> shift) & 255;
    return static_cast<int>(std::lround(va + (vb - va) * t)) << shift;
  };
  return ch(0) | ch(8) | ch(16);
}

// Colour at (u, v) in 0..1 over a block with the given corner colours.
int blockColour(const std::array<int, 4>& c, double u, double v) {
  if (c[0] == c[1] && c[1] == c[2] && c[2] == c[3]) return c[0];
  // Corners run clockwise from top-left, so the bottom edge goes from c[3] on the left to c[2] on
  // the right.
  const int top = mixColour(c[0], c[1], u);
  const int bottom = mixColour(c[3], c[2], u);
  return mixColour(top, bottom, v);
}

}  // namespace

Quad imageQuad(const ImageDraw& d) {
  const Sprite& s = *d.sprite;
  Quad q;
  const double lx[4] = {-s.originX, s.width - s.originX, s.width - s.originX, -s.originX};
  const double ly[4] = {-s.originY, -s.originY, s.height - s.originY, s.height - s.originY};
  const Turn turn(d.angle);
  for (int i = 0; i < 4; ++i)
    turn.apply(lx[i] * d.xscale, ly[i] * d.yscale, d.x, d.y, q.x[i], q.y[i]);
  // The inner max keeps the clamp's bounds in order even for a sprite with no frames.
  const int frame = std::clamp(d.frame, 0, std::max(0, s.frames - 1));
  // Frames lie side by side in the texture. Frame 2 of a sprite 32 wide at density 2 spans source
  // pixels 128 to 192.
  q.u0 = frame * s.width * s.density;
  q.u1 = (frame + 1) * s.width * s.density;
  q.v0 = 0;
  q.v1 = s.height * s.density;
  q.colour = {d.tint, d.tint, d.tint, d.tint};
  return q;
}

Quad imagePartQuad(const ImagePartDraw& d) {
  const Sprite& s = *d.sprite;
  Quad q;
  const double w = d.width * d.xscale, h = d.height * d.yscale;
  q.x = {d.x, d.x + w, d.x + w, d.x};
  q.y = {d.y, d.y, d.y + h, d.y + h};
  const int frame = std::clamp(d.frame, 0, std::max(0, s.frames - 1));
  // Clamping to the frame's own width keeps the part from sampling the neighbouring frame.
  const double left = std::clamp(d.left, 0.0, s.width);
  const double right = std::clamp(d.left + d.width, 0.0, s.width);
  q.u0 = (frame * s.width + left) * s.density;
  q.u1 = (frame * s.width + right) * s.density;
  q.v0 = std::clamp(d.top, 0.0, s.height) * s.density;
  q.v1 = std::clamp(d.top + d.height, 0.0, s.height) * s.density;
  q.colour = {d.tint, d.tint, d.tint, d.tint};
  return q;
}

Quad lineQuad(double x1, double y1, double x2, double y2, double width) {
  double dx = x2 - x1, dy = y2 - y1;
  const double len = std::hypot(dx, dy);
  Quad q;
  // A line without length has no direction; choosing one avoids dividing by zero and gives a quad
  // with no area.
  if (len == 0) {
    dx = 1;
    dy = 0;
  } else {
    dx /= len;
    dy /= len;
  }
  // Half the width along the line's normal. From (0, 0) to (10, 0) with width 4 this is (0, 2), so
  // the edges lie at y = 2 and y = -2.
  const double nx = -dy * width / 2, ny = dx * width / 2;
  q.x = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
  q.y = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
  return q;
}

void textQuads(const Font& font, const TextDraw& d, std::vector<Quad>& out) {
  const double lh = font.lineHeight();
  double blockWidth = 0;
  std::size_t lineCount = 0;
  forEachLine(d.text, [&](std::string_view line) {
    blockWidth = std::max<double>(blockWidth, font.lineWidth(line));
    ++lineCount;
  });
  const double blockHeight = lh * static_cast<double>(lineCount);
  double top = 0;
  if (d.valign == VAlign::Middle) top = -blockHeight / 2;
  if (d.valign == VAlign::Bottom) top = -blockHeight;
  double blockLeft = 0;
  if (d.halign == HAlign::Center) blockLeft = -blockWidth / 2;
  if (d.halign == HAlign::Right) blockLeft = -blockWidth;
  const Turn turn(d.angle);

  std::size_t li = 0;
  forEachLine(d.text, [&](std::string_view line) {
    const double width = font.lineWidth(line);
    double pen = 0;
    if (d.halign == HAlign::Center) pen = -width / 2;
    if (d.halign == HAlign::Right) pen = -width;
    const double baseline = top + font.ascent() + lh * static_cast<double>(li);
    for (std::size_t i = 0; i < line.size();) {
      unsigned cp = static_cast<unsigned char>(line[i++]);
      // Joins a two-byte UTF-8 sequence into one code point: C3 A9 becomes (3 << 6) | 0x29 = 0xE9.
      // Other bytes are looked up as they are.
      if (cp >= 0x80 && i < line.size() && (cp & 0xE0) == 0xC0)
        cp = ((cp & 0x1Fu) << 6) | (static_cast<unsigned char>(line[i++]) & 0x3Fu);
      const Glyph* g = font.glyph(cp);
      // A glyph without texture width, such as a blank, adds no quad but still advances the pen.
      if (g->u1 > g->u0) {
        Quad q;
        const double gx[4] = {pen + g->x0, pen + g->x1, pen + g->x1, pen + g->x0};
        const double gy[4] = {baseline + g->y0, baseline + g->y0, baseline + g->y1,
                              baseline + g->y1};
        for (int k = 0; k < 4; ++k) {
          // Colours come from the unscaled, unturned position, so the gradient turns with the
          // text. The clamp below covers glyphs that reach outside the measured block.
          const double u = blockWidth > 0 ? (gx[k] - blockLeft) / blockWidth : 0;
          const double v = blockHeight > 0 ? (gy[k] - top) / blockHeight : 0;
          q.colour[k] = blockColour(d.corners, std::clamp(u, 0.0, 1.0), std::clamp(v, 0.0, 1.0));
          turn.apply(gx[k] * d.scale, gy[k] * d.scale, d.x, d.y, q.x[k], q.y[k]);
        }
        q.u0 = g->u0;
        q.v0 = g->v0;
        q.u1 = g->u1;
        q.v1 = g->v1;
        out.push_back(q);
      }
      pen += g->advance;
    }
    ++li;
  });
}

}  // namespace bf
