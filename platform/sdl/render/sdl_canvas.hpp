#pragma once

#include <SDL.h>

#include "engine/canvas.hpp"
#include "platform/sdl/render/changes_stage.hpp"
#include "platform/sdl/render/compose_stage.hpp"
#include "platform/sdl/render/fill_meter.hpp"
#include "platform/sdl/render/frame_calls.hpp"
#include "platform/sdl/render/frame_drawing.hpp"
#include "platform/sdl/render/gather_stage.hpp"
#include "platform/sdl/render/geometry.hpp"
#include "platform/sdl/render/raster_rules.hpp"
#include "platform/sdl/render/submit_stage.hpp"
#include "platform/sdl/render/texture_stage.hpp"

namespace bf {

class FontBank;
class Log;

// The canvas over an SDL renderer: a front for the drawing pipeline
// (docs/rendering.md). A frame's canvas calls are gathered into quads, and
// at endFrame its backdrop is composed, what differs from the frame shown
// found, and what must be drawn submitted through the letterbox and shown:
// when the loop runs two frames before a refresh only the last one is
// drawn. Background layers fill the whole window: across its margins they
// tile on, and above and below the play area their edge rows stretch to
// its edges. A frame that shows nothing new is not drawn; where the
// renderer draws on the CPU into a window that keeps its pixels, only the
// parts that changed are drawn and shown.
class SdlCanvas : public Canvas {
 public:
  SdlCanvas(SDL_Renderer* renderer, const FontBank& fonts, Log& log);

  void beginFrame() override;
  void endFrame() override;
  void background(const Sprite& image, double xoffset) override {
    calls_.background(image, xoffset, frame_.box.scale);
  }
  void image(const ImageDraw& d) override { calls_.image(d); }
  void imagePart(const ImagePartDraw& d) override { calls_.imagePart(d); }
  void text(const TextDraw& d) override { calls_.text(d); }
  void line(double x1, double y1, double x2, double y2, double width, int colour,
            double alpha) override {
    calls_.line(x1, y1, x2, y2, width, colour, alpha);
  }
  void rect(double x1, double y1, double x2, double y2, bool outline, int colour,
            double alpha) override {
    calls_.rect(x1, y1, x2, y2, outline, colour, alpha);
  }
  void setBlend(Blend blend) override { calls_.setBlend(blend); }
  Rect view() const override { return frame_.box.view(); }
  void setBeyondPlayArea(bool beyond) override { calls_.setBeyondPlayArea(beyond); }
  void prepareBackground(const Sprite& sprite) override { textures_.prepareBackground(sprite); }
  void prepareImage(const Sprite& sprite) override { textures_.prepareImage(sprite); }
  int imagesBeingPrepared() const override { return textures_.imagesBeingPrepared(); }

  // Where the window's own edges hide things (a notch, a home bar): the
  // play area keeps clear of them, the margins reach under them.
  void setSafeInsets(const SafeInsets& insets) { insets_ = insets; }
  const SafeInsets& safeInsets() const { return insets_; }

  Blend blend() const { return calls_.blend(); }
  // SDL_RenderGeometry calls the last presented frame took.
  int submissionsLastFrame() const { return submissions_; }
  // Counting the pixels each frame writes costs a little; the benchmarks ask.
  void meterFill(bool on) { meterFill_ = on; }
  // Pixels the last presented frame wrote, when metered.
  const FillCount& fillLastFrame() const { return filled_; }
  // Whether what holds still is drawn once into the cached backdrop, and
  // the backdrop kept while its layers move (on unless turned off, to
  // compare the two: off, layers are cached only while they stand).
  void keepStillParts(bool on) { compose_.keepStillParts(on); }
  // Whether a frame draws only what differs from the one shown (on unless
  // turned off, to compare the two).
  void drawOnlyChanges(bool on) { onlyChanges_ = on; }
  // Whether small turned images are drawn from turned copies where the
  // renderer draws on the CPU (see TurnedCopies; on unless turned off).
  void copyTurnedImages(bool on) { textures_.cache().copyTurned(on); }
  // The window's pixels may have been lost: the next frame is drawn whole.
  void redrawWhole() {
    changes_.forget();
    shownSettled_ = false;
  }
  // Of the frames that showed nothing new, how many were not even gathered:
  // their calls were those of the frame shown (see repeatsShown).
  long framesRepeated() const { return repeated_; }
  // Of the frames presented so far, how many were not drawn at all, showing
  // nothing new, and how many were drawn in parts.
  long framesUnchanged() const { return unchanged_; }
  long framesDrawnInParts() const { return inParts_; }

 private:
  bool repeatsShown() const;

  SDL_Renderer* renderer_;
  const RasterRules rules_;        // asked here once, handed to every stage
  FrameDrawing frame_;             // what the frame draws, from stage to stage
  FrameCalls calls_, shownCalls_;  // this frame's and the one shown's
  Letterbox shownBox_;
  long shownTextureChanges_ = -1;
  bool shownSettled_ = false;  // the frame shown drew nothing new
  long repeated_ = 0;
  TextureStage textures_;
  GatherStage gather_;
  ComposeStage compose_;
  ChangesStage changes_;
  SubmitStage submit_;
  SafeInsets insets_;
  bool meterFill_ = false;
  bool onlyChanges_ = true;
  int submissions_ = 0;
  long unchanged_ = 0, inParts_ = 0;
  FillCount filled_;
};

}  // namespace bf
