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

// A quad drawn over one that moves joins the backdrop, under it, only where
// the two look the same in either order: both added, or both blended in
// one colour throughout (an outline's black copies of a text). A quad over
// the moving one in another colour, or an image, stays live; touching it
// is not overlapping it unless the raster may share the pixels between.
TEST(StillScene, AQuadOverOneThatMovesIsHeldOnlyWhereTheirOrderDoesNotShow) {
  struct Shape {
    SDL_BlendMode blend;
    bool oneColour;
    Uint8 red;
  };
  const Shape black{SDL_BLENDMODE_BLEND, true, 0}, grey{SDL_BLENDMODE_BLEND, true, 90},
      image{SDL_BLENDMODE_BLEND, false, 0}, added{SDL_BLENDMODE_ADD, false, 200};
  struct Case {
    const char* what;
    Shape moving, over;
    float apart, margin;  // the quad over from the moving one's right edge
    bool held;
  };
  const Case cases[] = {
      {"both black", black, black, -20, 0, true},
      {"both added", added, added, -20, 0, true},
      {"black over grey", grey, black, -20, 0, false},
      {"an image over black", black, image, -20, 0, false},
      {"black over an image", image, black, -20, 0, false},
      {"added over black", black, added, -20, 0, false},
      {"touching", grey, black, 0, 0, true},
      {"touching where pixels may be shared", grey, black, 0, 1, false},
  };
  auto add = [](std::vector<FrameQuad>& quads, const Shape& s, float x) {
    addBrick(quads, x, 200);
    FrameQuad& q = quads.back();
    q.blend = s.blend;
    q.oneColour = s.oneColour;
    for (SDL_Vertex& v : q.corners) v.color = {s.red, 0, 0, 200};
    q.keyed();
  };
  for (const Case& c : cases) {
    StillScene scene;
    std::vector<FrameQuad> quads;
    for (int frame = 0; frame <= StillScene::kStillFrames + 1; ++frame) {
      quads.clear();
      add(quads, c.moving, 100 + 3.0f * frame);
      add(quads, c.over, 180 + 3.0f * StillScene::kStillFrames + 3 + c.apart);
      scene.place(quads, true, c.margin);
    }
    EXPECT_TRUE(quads[0].live()) << c.what;
    EXPECT_EQ(quads[1].still(), c.held) << c.what;
  }
}

}  // namespace
}  // namespace bf
