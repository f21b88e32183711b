#include "platform/sdl/render/sdl_canvas.hpp"

#include <utility>

namespace bf {

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const FontBank& fonts, Log& log)
    : renderer_(renderer),
      rules_(RasterRules::of(renderer)),
      textures_(renderer, log, rules_),
      gather_(frame_, fonts, textures_.cache(), rules_),
      compose_(renderer, textures_.cache(), rules_),
      changes_(rules_),
      submit_(renderer, rules_) {}

void SdlCanvas::beginFrame() {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  frame_.begin(Letterbox::fit(width, height, insets_));
  frame_.meterFill = meterFill_;
  calls_.clear();
  textures_.beginFrame(frame_.box);
}

// A frame of the calls of the one shown, in the same window, with the same
// textures, draws the pixels the window shows: however the stages place
// its quads, the picture is the frame's own. It is let be once the frame
// shown was drawn to the end and found nothing new (the window then holds
// it whole), so that the title standing still costs no more than its game.
bool SdlCanvas::repeatsShown() const {
  return shownSettled_ && frame_.box == shownBox_ &&
         textures_.cache().changes() == shownTextureChanges_ && calls_ == shownCalls_;
}

void SdlCanvas::endFrame() {
  if (repeatsShown()) {
    ++unchanged_;
    ++repeated_;
    submissions_ = 0;
    filled_ = {};
    return;
  }
  calls_.replay(gather_);
  textures_.readyToDraw();
  compose_.compose(frame_);
  if (onlyChanges_)
    changes_.find(frame_);
  else
    frame_.redraw = FrameDrawing::Redraw::Whole;
  compose_.finish(frame_);
  submit_.submit(frame_, compose_);
  changes_.shown(frame_);
  textures_.endFrame();
  if (frame_.redraw == FrameDrawing::Redraw::Nothing) ++unchanged_;
  shownSettled_ = frame_.redraw == FrameDrawing::Redraw::Nothing;
  std::swap(calls_, shownCalls_);
  shownBox_ = frame_.box;
  shownTextureChanges_ = textures_.cache().changes();
  if (frame_.redraw == FrameDrawing::Redraw::Parts) ++inParts_;
  submissions_ = frame_.submissions;
  const double windowPixels = frame_.box.windowPixels();
  const FillCount& f = frame_.fill;
  filled_ = {f.backdrop / windowPixels, f.composed / windowPixels, f.straight / windowPixels,
             f.rest / windowPixels};
}

}  // namespace bf
