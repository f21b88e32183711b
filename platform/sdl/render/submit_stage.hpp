#pragma once

#include <SDL.h>

#include "platform/sdl/render/compose_stage.hpp"
#include "platform/sdl/render/frame_drawing.hpp"
#include "platform/sdl/render/raster_rules.hpp"
#include "platform/sdl/render/render_batch.hpp"

namespace bf {

// The submit stage: the frame drawn as the changes stage decided, its live
// quads in runs that share a texture and blend (see RenderBatch), each one
// SDL_RenderGeometry call through the letterbox, over the backdrop, and
// shown. Owns the batch.
class SubmitStage {
 public:
  SubmitStage(SDL_Renderer* renderer, const RasterRules& rules)
      : renderer_(renderer), rules_(rules) {}

  // Draws and shows the frame, the backdrop from `compose`.
  void submit(FrameDrawing& frame, ComposeStage& compose);

 private:
  void drawWhole(FrameDrawing& frame, ComposeStage& compose);
  void drawChanges(FrameDrawing& frame, ComposeStage& compose);
  void showChanges(const FrameDrawing& frame);

  SDL_Renderer* renderer_;
  const RasterRules& rules_;
  RenderBatch batch_;
};

}  // namespace bf
