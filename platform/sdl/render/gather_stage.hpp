#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/quad.hpp"
#include "platform/sdl/render/frame_drawing.hpp"
#include "platform/sdl/render/raster_rules.hpp"
#include "platform/sdl/render/sdl_textures.hpp"

namespace bf {

class FontBank;

// The gather stage: each canvas call made into quads (engine/quad.hpp), cut
// and pulled into the texels of the texture piece they read, and added to
// the frame in order; background layers into its layers. Owns the drawing
// state the calls set (the blend, whether quads may reach beyond the play
// area).
class GatherStage {
 public:
  GatherStage(FrameDrawing& frame, const FontBank& fonts, TextureCache& textures,
              const RasterRules& rules);

  void background(const Sprite& image, double xoffset);
  void image(const ImageDraw& d);
  void imagePart(const ImagePartDraw& d);
  void text(const TextDraw& d);
  void line(double x1, double y1, double x2, double y2, double width, int colour, double alpha);
  void rect(double x1, double y1, double x2, double y2, bool outline, int colour, double alpha);
  void setBlend(Blend blend) { blend_ = blend; }
  Blend blend() const { return blend_; }
  void setBeyondPlayArea(bool beyond) { beyond_ = beyond; }

 private:
  void spriteQuad(const Sprite& sprite, Quad q, double alpha, Blend blend);
  static void widenToATexel(double& v0, double& v1, const TexturePiece& piece);
  void flatQuad(Quad q, int colour, double alpha);
  // `whiteTexels`: the texture's texels are white, their alpha its shape
  // (a font's glyphs, a flat colour).
  void addQuad(const Quad& q, SDL_Texture* texture, const TexturePiece& piece, double alpha,
               Blend blend, bool whiteTexels = false);
  bool copiedUnscaled(const std::array<SDL_Vertex, 4>& v, const TexturePiece& piece) const;
  SDL_Rect coverOf(const Quad& q, bool clipped) const;
  SDL_Rect middleCoverOf(const Quad& q, const TexturePiece& piece, bool clipped) const;

  FrameDrawing& frame_;
  const FontBank& fonts_;
  TextureCache& textures_;
  const RasterRules& rules_;
  std::vector<Quad> glyphs_;
  Blend blend_ = Blend::Normal;
  bool beyond_ = false;
};

}  // namespace bf
