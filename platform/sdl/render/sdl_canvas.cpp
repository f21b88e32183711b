#include "platform/sdl/render/sdl_canvas.hpp"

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
  textures_.beginFrame(frame_.box);
}

void SdlCanvas::endFrame() {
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
  if (frame_.redraw == FrameDrawing::Redraw::Parts) ++inParts_;
  submissions_ = frame_.submissions;
  const double windowPixels = frame_.box.windowPixels();
  const FillCount& f = frame_.fill;
  filled_ = {f.backdrop / windowPixels, f.composed / windowPixels, f.straight / windowPixels,
             f.rest / windowPixels};
}

}  // namespace bf
