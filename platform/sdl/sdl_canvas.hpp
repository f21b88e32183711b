#pragma once

#include <SDL.h>

#include <vector>

#include "engine/canvas.hpp"
#include "engine/quad.hpp"
#include "platform/sdl/render_batch.hpp"
#include "platform/sdl/sdl_textures.hpp"

namespace bf {

class FontBank;
class Log;

// The canvas over an SDL renderer. A frame's drawing is gathered into
// batches and drawn at endFrame, through the letterbox, then presented: when
// the loop runs two frames before a refresh only the last one is drawn.
class SdlCanvas : public Canvas {
 public:
  SdlCanvas(SDL_Renderer* renderer, const FontBank& fonts, Log& log);

  void beginFrame() override;
  void endFrame() override;
  void background(const Sprite& image, double xoffset) override;
  void image(const ImageDraw& d) override;
  void imagePart(const ImagePartDraw& d) override;
  void text(const TextDraw& d) override;
  void line(double x1, double y1, double x2, double y2, double width, int colour,
            double alpha) override;
  void rect(double x1, double y1, double x2, double y2, bool outline, int colour,
            double alpha) override;
  void setBlend(Blend blend) override { blend_ = blend; }

  Blend blend() const { return blend_; }
  // SDL_RenderGeometry calls the last presented frame took.
  int submissionsLastFrame() const { return submissions_; }

 private:
  void spriteQuad(const Sprite& sprite, Quad q, double alpha, Blend blend);
  void flatQuad(Quad q, int colour, double alpha);
  void addQuad(const Quad& q, SDL_Texture* texture, const TexturePiece& piece, double alpha,
               Blend blend);

  SDL_Renderer* renderer_;
  const FontBank& fonts_;
  TextureCache textures_;
  RenderBatch batch_;
  std::vector<Quad> glyphs_;
  Blend blend_ = Blend::Normal;
  int submissions_ = 0;
};

}  // namespace bf
