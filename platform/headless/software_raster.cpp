/*
 * Paints a list of recorded drawing calls into a picture on the CPU. rasterize walks the calls in
 * order, carrying the blend mode from one to the next, and turns each shape into quads. Raster
 * splits a quad into two triangles, finds the covered pixels, and multiplies texel by corner
 * colour before blending into a float buffer. Only at the end is that buffer rounded to bytes, so
 * overlapping layers do not add up rounding errors.
 */
#include "platform/headless/software_raster.hpp"

#include <algorithm>
#include <cmath>

#include "engine/font.hpp"
#include "engine/quad.hpp"
#include "engine/sprite.hpp"

namespace bf {

namespace {

constexpr int kW = 960, kH = 1600;

// Floats let additive light go above 1 while drawing; image() clamps it at the end.
struct Rgba {
  float r, g, b, a;
};

// Where a quad's texels come from: an RGBA image, a coverage atlas, or none.
struct Texture {
  const Image* image = nullptr;
  const Font* font = nullptr;

  // u and v are in texels, not 0 to 1. They are clamped to the edge and cut to whole numbers, so
  // 3.7 reads texel 3 with no smoothing. With neither image nor font the result is opaque white,
  // which leaves the quad's own colour unchanged.
  Rgba sample(double u, double v) const {
    if (image != nullptr && !image->empty()) {
      const int x = static_cast<int>(std::clamp(u, 0.0, image->width - 1.0));
      const int y = static_cast<int>(std::clamp(v, 0.0, image->height - 1.0));
      const std::uint8_t* p = &image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4];
      return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
    }
    if (font != nullptr) {
      const int x = static_cast<int>(std::clamp(u, 0.0, font->atlasWidth() - 1.0));
      const int y = static_cast<int>(std::clamp(v, 0.0, font->atlasHeight() - 1.0));
      const float a = font->atlas()[static_cast<std::size_t>(y) * font->atlasWidth() + x] / 255.f;
      // The atlas holds coverage only, so it becomes alpha on white and the text takes its colour
      // from the quad's corners.
      return {1, 1, 1, a};
    }
    return {1, 1, 1, 1};
  }
};

Rgba unpack(int colour, double alpha) {
  return {colourRed(colour) / 255.f, colourGreen(colour) / 255.f, colourBlue(colour) / 255.f,
          static_cast<float>(alpha)};
}

class Raster {
 public:
  // The canvas starts as opaque black.
  Raster() : pixels_(static_cast<std::size_t>(kW) * kH, Rgba{0, 0, 0, 1}) {}

  // Corners run around the quad, so the two triangles meet along the diagonal from corner 0 to
  // corner 2.
  void quad(const Quad& q, const Texture& tex, double alpha, bool additive) {
    tri(q, tex, alpha, additive, 0, 1, 2);
    tri(q, tex, alpha, additive, 0, 2, 3);
  }

  Image image() const {
    Image out;
    out.width = kW;
    out.height = kH;
    out.rgba.resize(static_cast<std::size_t>(kW) * kH * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
      const Rgba& p = pixels_[i];
      // Adding 0.5 rounds to the nearest byte instead of cutting down: 0.5 gives 127.5 + 0.5,
      // stored as 128.
      out.rgba[i * 4 + 0] = static_cast<std::uint8_t>(std::clamp(p.r, 0.f, 1.f) * 255 + 0.5f);
      out.rgba[i * 4 + 1] = static_cast<std::uint8_t>(std::clamp(p.g, 0.f, 1.f) * 255 + 0.5f);
      out.rgba[i * 4 + 2] = static_cast<std::uint8_t>(std::clamp(p.b, 0.f, 1.f) * 255 + 0.5f);
      out.rgba[i * 4 + 3] = 255;
    }
    return out;
  }

 private:
  void tri(const Quad& q, const Texture& tex, double alpha, bool additive, int a, int b, int c) {
    const double ax = q.x[a], ay = q.y[a], bx = q.x[b], by = q.y[b], cx = q.x[c], cy = q.y[c];
    // Twice the signed area; its sign depends on the winding. Triangles with almost no area are
    // skipped, since the weights below divide by it.
    const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (std::fabs(area) < 1e-9) return;
    // Texture corners in the quad's order.
    const double us[4] = {q.u0, q.u1, q.u1, q.u0}, vs[4] = {q.v0, q.v0, q.v1, q.v1};
    // Clamped as reals first: a corner far off the canvas does not fit an int.
    auto pixel = [](double v, int high) {
      return static_cast<int>(std::clamp(v, -1.0, high + 1.0));
    };
    // Crops the bounding box to the canvas. A triangle wholly to the right, at x 2000, gets 961
    // from pixel(), so x0 is 961 and x1 is 959 and the loop never runs.
    const int x0 = std::max(0, pixel(std::floor(std::min({ax, bx, cx})), kW));
    const int x1 = std::min(kW - 1, pixel(std::ceil(std::max({ax, bx, cx})), kW));
    const int y0 = std::max(0, pixel(std::floor(std::min({ay, by, cy})), kH));
    const int y1 = std::min(kH - 1, pixel(std::ceil(std::max({ay, by, cy})), kH));
    const Rgba ca = unpack(q.colour[a], 1), cb = unpack(q.colour[b], 1),
               cc = unpack(q.colour[c], 1);
    for (int py = y0; py <= y1; ++py)
      for (int px = x0; px <= x1; ++px) {
        // Coverage is tested at the pixel's centre.
        const double sx = px + 0.5, sy = py + 0.5;
        // The weights say how near the point is to corners a, b and c, and they sum to 1. Dividing
        // by the signed area makes them positive inside for either winding, so mirrored quads are
        // drawn too.
        const double w0 = ((bx - sx) * (cy - sy) - (by - sy) * (cx - sx)) / area;
        const double w1 = ((cx - sx) * (ay - sy) - (cy - sy) * (ax - sx)) / area;
        const double w2 = 1 - w0 - w1;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        const double u = w0 * us[a] + w1 * us[b] + w2 * us[c];
        const double v = w0 * vs[a] + w1 * vs[b] + w2 * vs[c];
        Rgba t = tex.sample(u, v);
        const float f0 = static_cast<float>(w0), f1 = static_cast<float>(w1),
                    f2 = static_cast<float>(w2);
        // Blends the three corner colours by the same weights, which gives smooth gradients across
        // the quad, and tints the texel with the result.
        t.r *= ca.r * f0 + cb.r * f1 + cc.r * f2;
        t.g *= ca.g * f0 + cb.g * f1 + cc.g * f2;
        t.b *= ca.b * f0 + cb.b * f1 + cc.b * f2;
        t.a *= static_cast<float>(alpha);
        blend(pixels_[static_cast<std::size_t>(py) * kW + px], t, additive);
      }
  }

  // Additive mode adds the source, scaled by its alpha, and leaves what is below undimmed; normal
  // mode fades the old colour by the same share. The target's alpha is never touched, as the
  // canvas stays opaque.
  static void blend(Rgba& dst, const Rgba& src, bool additive) {
    if (additive) {
      dst.r += src.r * src.a;
      dst.g += src.g * src.a;
      dst.b += src.b * src.a;
      return;
    }
    dst.r = src.r * src.a + dst.r * (1 - src.a);
    dst.g = src.g * src.a + dst.g * (1 - src.a);
    dst.b = src.b * src.a + dst.b * (1 - src.a);
  }

  std::vector<Rgba> pixels_;
};

// Corners go around the rectangle, as the split in quad() needs. Texture coordinates are not set,
// because these quads are drawn without a texture.
Quad solidRect(double x1, double y1, double x2, double y2) {
  Quad q;
  q.x = {x1, x2, x2, x1};
  q.y = {y1, y1, y2, y2};
  return q;
}

void drawRect(Raster& r, const DrawCall& c, bool additive) {
  const Texture none;
  if (!c.outline) {
    Quad q = solidRect(c.x, c.y, c.x2, c.y2);
    q.colour = c.colours;
    r.quad(q, none, c.alpha, additive);
    return;
  }
  // An outline is four lines one unit wide; the % 4 joins the last corner back to the first.
  const double xs[4] = {c.x, c.x2, c.x2, c.x}, ys[4] = {c.y, c.y, c.y2, c.y2};
  for (int i = 0; i < 4; ++i) {
    Quad q = lineQuad(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1);
    q.colour = c.colours;
    r.quad(q, none, c.alpha, additive);
  }
}

}  // namespace

Image rasterize(const std::vector<DrawCall>& calls, const FontBank& fonts) {
  Raster r;
  // Every picture starts in normal mode, and a Blend entry holds until the next one.
  bool additive = false;
  std::vector<Quad> glyphs;
  for (const DrawCall& c : calls) {
    switch (c.type) {
      case DrawCall::Type::Blend:
        additive = c.blend == Blend::Additive;
        break;
      case DrawCall::Type::Background: {
        const Sprite& s = *c.sprite;
        Texture tex{&s.pixels(), nullptr};
        const double w = s.width;
        if (w <= 0) break;
        // Finds the first copy at or left of the canvas edge so that tiling leaves no gap. With w
        // 400 and an offset of 150, start becomes -250 and copies go at -250, 150, 550 and 950.
        // fmod keeps the sign, so -500 gives -100 and needs no shift.
        double start = std::fmod(c.x, w);
        if (start > 0) start -= w;
        // Backgrounds are painted at full alpha in normal mode, whatever blend is in force.
        for (double x = start; x < kW; x += w)
          r.quad(imageQuad({&s, 0, x + s.originX, 0, 1, 1, 0, kWhite, 1}), tex, 1, false);
        break;
      }
      case DrawCall::Type::Image:
        if (c.sprite != nullptr)
          r.quad(imageQuad({c.sprite, c.frame, c.x, c.y, c.xscale, c.yscale, c.angle, c.colours[0],
                            c.alpha}),
                 Texture{&c.sprite->pixels(), nullptr}, c.alpha, additive);
        break;
      case DrawCall::Type::ImagePart:
        if (c.sprite != nullptr)
          r.quad(imagePartQuad({c.sprite, c.frame, c.left, c.top, c.x2, c.y2, c.x, c.y,
                                c.colours[0], c.alpha, c.xscale, c.yscale}),
                 Texture{&c.sprite->pixels(), nullptr}, c.alpha, additive);
        break;
      case DrawCall::Type::Text: {
        // Without loaded fonts text is left out and the rest of the picture is still drawn.
        if (!fonts.loaded()) break;
        const Font& font = fonts.get(c.font);
        // One buffer serves all text calls, so its memory is reused.
        glyphs.clear();
        textQuads(
            font,
            {c.font, c.text, c.x, c.y, c.halign, c.valign, c.angle, c.xscale, c.colours, c.alpha},
            glyphs);
        for (const Quad& q : glyphs) r.quad(q, Texture{nullptr, &font}, c.alpha, additive);
        break;
      }
      case DrawCall::Type::Line: {
        Quad q = lineQuad(c.x, c.y, c.x2, c.y2, c.width);
        q.colour = c.colours;
        r.quad(q, Texture{}, c.alpha, additive);
        break;
      }
      case DrawCall::Type::Rect:
        drawRect(r, c, additive);
        break;
    }
  }
  return r.image();
}

}  // namespace bf
