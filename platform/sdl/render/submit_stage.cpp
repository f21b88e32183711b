#include "platform/sdl/render/submit_stage.hpp"

namespace bf {

void SubmitStage::submit(FrameDrawing& frame, ComposeStage& compose) {
  switch (frame.redraw) {
    case FrameDrawing::Redraw::Nothing:
      break;  // the window shows it already
    case FrameDrawing::Redraw::Parts:
      drawChanges(frame, compose);
      showChanges(frame);
      break;
    case FrameDrawing::Redraw::Whole:
      drawWhole(frame, compose);
      SDL_RenderPresent(renderer_);
      break;
  }
}

// The backdrop, then what is drawn straight to the window over it, in order.
void SubmitStage::drawWhole(FrameDrawing& frame, ComposeStage& compose) {
  frame.submissions += compose.drawBackdrop(frame);
  for (const FrameQuad& q : frame.quads) {
    if (!q.live()) continue;
    batch_.addQuad(q.texture, q.blend, q.corners, q.clipped);
    if (frame.meterFill) frame.fill.rest += q.areaIn(frame.box, nullptr);
  }
  frame.submissions += batch_.submit(renderer_, frame.box, rules_);
}

// Inside each rectangle where the frame differs from the one shown: the
// backdrop copied, and the live quads that reach into it drawn over it, cut
// to it.
void SubmitStage::drawChanges(FrameDrawing& frame, ComposeStage& compose) {
  const float margin = static_cast<float>(2 / frame.box.scale);  // the raster's snapping, and more
  for (const SDL_Rect& r : frame.drawnAgain) {
    frame.submissions += compose.drawBackdrop(frame, &r);
    const VertexBounds area = frame.box.toVertexBounds(r);
    for (const FrameQuad& q : frame.quads) {
      if (!q.live() || !q.bounds.overlaps(area, margin)) continue;
      batch_.addQuad(q.texture, q.blend, q.corners, q.clipped);
      if (frame.meterFill) frame.fill.rest += q.areaIn(frame.box, &r);
    }
    frame.submissions += batch_.submit(renderer_, frame.box, rules_, &r);
  }
}

// The window, keeping its pixels, is told only of the rectangles drawn.
void SubmitStage::showChanges(const FrameDrawing& frame) {
  SDL_RenderFlush(renderer_);
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
    SDL_UpdateWindowSurfaceRects(window, frame.drawnAgain.data(),
                                 static_cast<int>(frame.drawnAgain.size()));
}

}  // namespace bf
