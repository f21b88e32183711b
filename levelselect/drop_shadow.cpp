/*
 * The shadow takes the entity's own frame, scale and angle, so a flipped arrow's shadow matches
 * it; without a sprite nothing is drawn.
 */
#include "levelselect/drop_shadow.hpp"

#include "engine/canvas.hpp"
#include "engine/entity.hpp"

namespace bf {

void drawWithDropShadow(Canvas& canvas, const Entity& e, double dx, double dy) {
  if (e.sprite == nullptr) return;
  canvas.image({e.sprite, e.frame, e.x + dx, e.y + dy, e.xscale, e.yscale, e.angle, kBlack, 0.5});
  e.drawSelf(canvas);
}

}  // namespace bf
