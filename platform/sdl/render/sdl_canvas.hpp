#pragma once

#include <SDL.h>

#include <vector>

#include "engine/canvas.hpp"
#include "engine/quad.hpp"
#include "platform/sdl/render/backdrop_cache.hpp"
#include "platform/sdl/render/fill_meter.hpp"
#include "platform/sdl/render/geometry.hpp"
#include "platform/sdl/render/layer_preparer.hpp"
#include "platform/sdl/render/raster_rules.hpp"
#include "platform/sdl/render/render_batch.hpp"
#include "platform/sdl/render/sdl_textures.hpp"
#include "platform/sdl/render/still_scene.hpp"
#include "platform/sdl/render/window_changes.hpp"

namespace bf {

class FontBank;
class Log;

// The canvas over an SDL renderer. A frame's drawing is gathered into
// batches and drawn at endFrame, through the letterbox, then presented: when
// the loop runs two frames before a refresh only the last one is drawn.
// Background layers fill the whole window: across its margins they tile on,
// and above and below the play area their edge rows stretch to its edges.
// They are composed into a cached backdrop (see BackdropCache), with the
// parts of the frame that hold still (see StillScene), shown under the rest
// of the frame but where something opaque covers it. A frame that shows
// nothing new is not drawn; where the renderer draws on the CPU into a
// window that keeps its pixels, only the parts that changed are drawn and
// shown (see WindowChanges).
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
  Rect view() const override { return box_.view(); }
  void setBeyondPlayArea(bool beyond) override { beyond_ = beyond; }
  void prepareBackground(const Sprite& sprite) override;
  void prepareImage(const Sprite& sprite) override;
  int imagesBeingPrepared() const override;

  // Where the window's own edges hide things (a notch, a home bar): the
  // play area keeps clear of them, the margins reach under them.
  void setSafeInsets(const SafeInsets& insets) { insets_ = insets; }
  const SafeInsets& safeInsets() const { return insets_; }

  Blend blend() const { return blend_; }
  // SDL_RenderGeometry calls the last presented frame took.
  int submissionsLastFrame() const { return submissions_; }
  // Counting the pixels each frame writes costs a little; the benchmarks ask.
  void meterFill(bool on) { meterFill_ = on; }
  // Pixels the last presented frame wrote, when metered.
  const FillCount& fillLastFrame() const { return filled_; }
  // Whether what holds still is drawn once into the cached backdrop, and
  // the backdrop kept while its layers move (on unless turned off, to
  // compare the two: off, layers are cached only while they stand).
  void keepStillParts(bool on) { keepStill_ = on; }
  // Whether a frame draws only what differs from the one shown (on unless
  // turned off, to compare the two).
  void drawOnlyChanges(bool on) { onlyChanges_ = on; }
  // Whether small turned images are drawn from turned copies where the
  // renderer draws on the CPU (see TurnedCopies; on unless turned off).
  void copyTurnedImages(bool on) { textures_.copyTurned(on); }
  // The window's pixels may have been lost: the next frame is drawn whole.
  void redrawWhole() { changes_.forget(); }
  // Of the frames presented so far, how many were not drawn at all, showing
  // nothing new, and how many were drawn in parts.
  long framesUnchanged() const { return unchanged_; }
  long framesDrawnInParts() const { return inParts_; }

 private:
  void spriteQuad(const Sprite& sprite, Quad q, double alpha, Blend blend);
  static void widenToATexel(double& v0, double& v1, const TexturePiece& piece);
  void flatQuad(Quad q, int colour, double alpha);
  void addQuad(const Quad& q, SDL_Texture* texture, const TexturePiece& piece, double alpha,
               Blend blend);
  std::array<SDL_Vertex, 4> cornersOf(const Quad& q, const TexturePiece& piece, double alpha) const;
  SDL_Texture* unmirrored(SDL_Texture* texture, std::array<SDL_Vertex, 4>& v);
  void addLayerQuad(const Quad& q, const TexturePiece& piece, bool opaque);
  double layerArea(const Quad& q) const;
  double areaOf(const FrameQuad& q, const SDL_Rect* within) const;
  bool copiedUnscaled(const std::array<SDL_Vertex, 4>& v, const TexturePiece& piece) const;

  // The backdrop (sdl_canvas_backdrop.cpp).
  static constexpr double kNothingHides = 1e9;  // a row below every layer
  struct LayerCover {
    double hiddenFrom = kNothingHides;  // logical rows from here down are hidden
    bool whole = false;
  };
  LayerCover coverInFrontOf(std::size_t layer);
  void layerQuad(const Sprite& s, Quad q, const std::vector<SDL_Rect>& within, bool opaque,
                 bool edgeRow = false, const Rect* part = nullptr);
  void alignRows(const Sprite& s, const TexturePiece& piece, Quad& q) const;
  void columnRows(const Sprite& s, long offset, const std::vector<int>& rows, bool least,
                  std::vector<float>& out) const;
  void findHiddenRows();
  void layerBlocks(std::size_t i, double x, double bottom, bool opaque,
                   const std::vector<SDL_Rect>& within);
  bool emitLayers(const std::vector<SDL_Rect>& within);
  void clearTarget();
  void clearRect(const SDL_Rect& r);
  bool readyBackdrop();
  void drawBackdrop(bool fromCache);
  int drawChanges();
  void showChanges();
  bool composeStill();
  int firstInexactRow(const SDL_Rect& r) const;
  int movedFromRow() const;
  bool composesMoved() const;
  void addMovedBand();
  void composeWithin(const SDL_Rect& r, bool cut);
  SDL_Rect coverOf(const Quad& q, bool clipped) const;
  void noteCovers();
  void drawLive();
  void takePreparedLayers();

  SDL_Renderer* renderer_;
  const FontBank& fonts_;
  TextureCache textures_;
  RenderBatch batch_;
  RenderBatch backdropBatch_;
  RenderBatch stillBatch_;
  BackdropCache backdrop_;
  StillScene still_;
  std::vector<SDL_Rect> changed_, within_;
  std::vector<const FrameQuad*> drawnHere_;
  std::vector<float> hiddenRows_, columnScratch_, layerRows_;  // per output column
  bool keepStill_ = true;
  bool onlyChanges_ = true;
  WindowChanges changes_;
  std::vector<SDL_Rect> drawnAgain_;  // where this frame differs from the one shown
  long unchanged_ = 0, inParts_ = 0;
  const RasterRules rules_;
  std::vector<SDL_Rect> covers_;  // opaque, axis-aligned, in output pixels
  std::vector<SDL_Rect> uncovered_, scratch_;
  double backdropArea_ = 0;  // what this frame's layers write
  int backdropSubmissions_ = 0;
  LayerPreparer preparer_;
  std::vector<const Sprite*> wanted_;  // to be asked for at the frame's scale
  std::vector<const Sprite*> wantedImages_;
  std::vector<LayerPreparer::Ready> ready_;
  std::vector<Quad> glyphs_;
  Blend blend_ = Blend::Normal;
  int submissions_ = 0;
  Letterbox box_;
  int outputWidth_ = 1, outputHeight_ = 1;
  bool meterFill_ = false;
  bool beyond_ = false;
  SafeInsets insets_;
  FillCount filling_, filled_;
};

}  // namespace bf
