// What holds still is composed into the backdrop wherever it changed: a
// level's worth of bricks appearing at once changes every one's rectangle.
#include "platform/sdl/render/still_scene.hpp"

#include <gtest/gtest.h>

#include "platform/sdl/render/geometry.hpp"

namespace bf {
namespace {

void addBrick(std::vector<FrameQuad>& quads, float x, float y) {
  FrameQuad& q = quads.emplace_back();
  q.corners[0].position = {x, y};
  q.corners[1].position = {x + 80, y};
  q.corners[2].position = {x + 80, y + 40};
  q.corners[3].position = {x, y + 40};
  q.bounds = {x, y, x + 80, y + 40};
  q.keyed();
}

bool within(const std::vector<SDL_Rect>& rects, const SDL_Point& p) {
  for (const SDL_Rect& r : rects)
    if (SDL_PointInRect(&p, &r)) return true;
  return false;
}

TEST(StillScene, ManyNewQuadsAtOnceAreAllComposed) {
  const Letterbox box = Letterbox::fit(480, 800);
  StillScene scene;
  std::vector<FrameQuad> quads;
  std::vector<SDL_Rect> changed;
  for (int frame = 0; frame <= StillScene::kStillFrames; ++frame) {
    quads.clear();
    for (int i = 0; i < 66; ++i)  // more than are merged one by one
      addBrick(quads, 40 + (i % 10) * 88.0f, 200 + (i / 10) * 60.0f);
    scene.place(quads, true, 1);
  }
  scene.changedRects(box, quads, changed);
  ASSERT_FALSE(changed.empty());
  for (const FrameQuad& q : quads) {
    ASSERT_TRUE(q.still());
    const SDL_Point centre{static_cast<int>(box.windowX(q.bounds.left + 40)),
                           static_cast<int>(box.windowY(q.bounds.top + 20))};
    EXPECT_TRUE(within(changed, centre)) << q.bounds.left << ", " << q.bounds.top;
  }
}

}  // namespace
}  // namespace bf
