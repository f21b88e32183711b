// Beyond the play area: every world's backdrop, drawn by the SDL canvas into
// windows from a tall phone (9:21) to a wide landscape (21:9), shows more of
// its place in the margins. No row is stretched out above or below the play
// area, and no hard edge shows where a layer's tile meets the next one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/font.hpp"
#include "engine/screen.hpp"
#include "engine/sprite.hpp"
#include "platform/common/stream_log.hpp"
#include "platform/sdl/render/geometry.hpp"
#include "platform/sdl/render/sdl_canvas.hpp"
#include "shell/world_backgrounds.hpp"

namespace bf {
namespace {

// The layers' offsets as play leaves them with the bat a little left of the
// middle: each moving layer tiles from its own place.
constexpr std::array<double, 4> kOffsets{0, -33, -58, -99};

struct Window {
  const char* what;
  int width, height;
};

class Margins : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank_ = new SpriteBank;
    log_ = new StreamLog;
    log_->quiet = true;
    ASSERT_TRUE(bank_->load(std::string(BRICKFALL_TEST_SOURCE_DIR) + "/assets/images", *log_));
  }
  static void TearDownTestSuite() {
    delete bank_;
    delete log_;
  }

  // Draws world `world`'s first `layers` layers into a software window of
  // the given size.
  void draw(int world, const Window& w, int layers = Screen::kLayers) {
    surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, w.width, w.height, 32, SDL_PIXELFORMAT_RGBA32));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    SdlCanvas canvas(renderer_.get(), fonts_, *log_);
    canvas.drawOnlyChanges(false);
    const int* images = worldBackgrounds(world);
    for (int frame = 0; frame < 2; ++frame) {
      canvas.beginFrame();
      for (int i = 0; i < layers; ++i)
        canvas.background(bank_->get("bg_" + std::to_string(images[i])),
                          kOffsets[static_cast<std::size_t>(i)]);
      canvas.endFrame();
    }
    box_ = Letterbox::fit(w.width, w.height, {});
  }

  int channel(int x, int y, int k) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return p[k];
  }
  // How far apart two rows (or two columns) are, in levels a pixel.
  double rowsApart(int y0, int y1) const {
    double sum = 0;
    for (int x = 0; x < surface_->w; ++x)
      for (int k = 0; k < 3; ++k) sum += std::abs(channel(x, y0, k) - channel(x, y1, k));
    return sum / surface_->w;
  }
  double columnsApart(int x0, int x1) const {
    double sum = 0;
    for (int y = 0; y < surface_->h - 1; ++y)
      for (int k = 0; k < 3; ++k) sum += std::abs(channel(x0, y, k) - channel(x1, y, k));
    return sum / (surface_->h - 1);
  }

  // A hard edge at column x: the step from x - 1 to x stands out from the
  // steps just beside it.
  // (The tile may start a pixel either side of where it is reckoned to.)
  bool seamAt(int x) const {
    if (x < 5 || x + 5 > surface_->w) return false;
    const double step =
        std::max({columnsApart(x - 2, x - 1), columnsApart(x - 1, x), columnsApart(x, x + 1)});
    const double beside = std::max(columnsApart(x - 4, x - 3), columnsApart(x + 2, x + 3));
    return step > 2 * beside + 6;
  }

  static SpriteBank* bank_;
  static StreamLog* log_;
  FontBank fonts_;
  struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  struct FreeRenderer {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  };
  std::unique_ptr<SDL_Surface, FreeSurface> surface_;
  std::unique_ptr<SDL_Renderer, FreeRenderer> renderer_;
  Letterbox box_;
};

SpriteBank* Margins::bank_ = nullptr;
StreamLog* Margins::log_ = nullptr;

const Window kTall[] = {{"9:21 phone", 216, 504}, {"9:16 phone", 252, 448}};
const Window kWide[] = {{"4:3 tablet", 400, 300},
                        {"16:10 desktop", 480, 300},
                        {"21:9 landscape", 588, 252},
                        {"3:4 tablet", 300, 400}};

// A tall window's margins carry the place on: the window's top row is not
// the play area's top row stretched up (nor its bottom row stretched down),
// the colours go on changing, and the margins meet the play area smoothly.
TEST_F(Margins, TallWindowsShowMoreOfThePlaceAboveAndBelowThePlayArea) {
  for (int world = 0; world < 8; ++world)
    for (const Window& w : kTall) {
      draw(world, w);
      const std::string where = std::string(w.what) + ", world " + std::to_string(world + 1);
      const int top = static_cast<int>(std::ceil(box_.top)), bottom = top + box_.height - 1;
      ASSERT_GE(top, 8) << where;
      EXPECT_GT(rowsApart(0, top), 1.0) << where << ": the top row stretched up";
      EXPECT_GT(rowsApart(surface_->h - 2, bottom), 0.5) << where << ": the bottom row stretched";
      for (int edge : {top, bottom}) {
        const double step = rowsApart(edge - 1, edge);
        const double beside =
            std::max(rowsApart(edge - 3, edge - 2), rowsApart(edge + 1, edge + 2));
        EXPECT_LE(step, 2 * beside + 6) << where << ": a hard edge at row " << edge;
      }
    }
}

// How far a layer's last column is from running on into its first, against
// the usual step between neighbouring columns (premultiplied, so that
// what is clear matches whatever colour it keeps).
double junctionMismatch(const Sprite& s) {
  const Image& image = s.pixels();
  auto step = [&](int a, int b) {
    double sum = 0;
    for (int y = 0; y < image.height; ++y) {
      const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + a) * 4];
      const std::uint8_t* q = &image.rgba[(static_cast<std::size_t>(y) * image.width + b) * 4];
      for (int k = 0; k < 3; ++k) sum += std::abs(p[k] * p[3] - q[k] * q[3]) / 255.0;
      sum += std::abs(p[3] - q[3]);
    }
    return sum;
  };
  double usual = 0;
  for (int x = 1; x < image.width; ++x) usual += step(x - 1, x);
  usual /= image.width - 1;
  return (step(image.width - 1, 0) + 1) / (usual + 1);
}

// A wide window shows each layer tiled: every layer's last column runs on
// into its first, and the sky's tiles, which never move, meet without a
// hard edge in the window, at the play area's sides or anywhere else.
TEST_F(Margins, WideWindowsShowNoEdgeWhereTheLayersTilesMeet) {
  for (int world = 0; world < 8; ++world) {
    const int* images = worldBackgrounds(world);
    for (int i = 0; i < Screen::kLayers; ++i) {
      const Sprite& layer = bank_->get("bg_" + std::to_string(images[i]));
      EXPECT_LT(junctionMismatch(layer), 3.0) << layer.name << " does not tile sideways";
    }
    for (const Window& w : kWide) {
      draw(world, w, 1);
      const std::string where = std::string(w.what) + ", world " + std::to_string(world + 1);
      const double tile = bank_->get("bg_" + std::to_string(images[0])).width * box_.scale;
      std::vector<int> edges{static_cast<int>(box_.left), static_cast<int>(box_.left) + box_.width};
      for (double x = std::fmod(box_.left, tile); x < surface_->w; x += tile)
        edges.push_back(static_cast<int>(std::lround(x)));
      for (int x : edges) EXPECT_FALSE(seamAt(x)) << where << ": a hard edge at column " << x;
    }
  }
}

}  // namespace
}  // namespace bf
