#include "backgrounds.hpp"
#include "icons.hpp"
#include "raster.hpp"
#include "scenery.hpp"

namespace art {

// The haze laid over a world that is still locked: dark towards the bottom,
// with drifting bands of fog and a faint pattern of padlocks.
void drawLockedFog(ArtWriter& out) {
  Artwork art = backdrop(0);
  Canvas& c = art.frame(0);
  flood(c,
        vertical(
            kSceneTop, kSceneBottom,
            {{0, hex(0x070a18, 0.35f)}, {0.6f, hex(0x070a18, 0.6f)}, {1, hex(0x05060f, 0.85f)}}));
  for (int band = 0; band < 4; ++band) {
    const float y = 520.0f + 280.0f * static_cast<float>(band);
    const Ridge upper{y, {{2, 30, 0.7f * static_cast<float>(band)}, {5, 12, 1.3f}}, 0, 24, 0};
    const Ridge lower{y + 120, {{3, 26, 2.1f + static_cast<float>(band)}, {1, 20, 0.2f}}, 0, 24, 0};
    fill(c, intersect(groundBelow(upper), skyAbove(lower, y - 80)), hex(0x8a98c0, 0.07f));
  }
  for (int row = -2; row < 10; ++row) {
    for (int col = 0; col < 6; ++col) {
      const float x =
          80.0f + 160.0f * static_cast<float>(col) + ((row + 2) % 2 == 0 ? 0.0f : 80.0f);
      const Vec2 centre{x, 120.0f + 200.0f * static_cast<float>(row)};
      wrapped(c, centre.x, 40, [&](float at) {
        const Vec2 p{at, centre.y};
        fill(c, padlockShackle(p, 56), hex(0xa0b0e0, 0.06f));
        fill(c, subtract(padlockBody(p, 56), padlockKeyhole(p, 56)), hex(0xa0b0e0, 0.06f));
      });
    }
  }
  writeTilingLayer(out, art);
}

}  // namespace art
