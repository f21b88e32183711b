// The backdrop: the window less what opaque shapes cover, as rectangles, and
// the layers drawn the same whether moving (straight to the window) or
// standing (composed once, then copied), each pixel written about once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/font.hpp"
#include "engine/image.hpp"
#include "engine/sprite.hpp"
#include "platform/common/stream_log.hpp"
#include "platform/sdl/render/backdrop_cache.hpp"
#include "platform/sdl/render/layer_preparer.hpp"
#include "platform/sdl/render/sdl_canvas.hpp"
#include "tests/platform_sdl/test_window.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

long area(const std::vector<SDL_Rect>& rects) {
  long a = 0;
  for (const SDL_Rect& r : rects) a += static_cast<long>(r.w) * r.h;
  return a;
}

TEST(Backdrop, WindowLessCoversIsEveryPixelNotCoveredOnce) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> cut;
    long left;
  };
  const SDL_Rect window{0, 0, 100, 200};
  const Case cases[] = {
      {"nothing cut", {}, 20000},
      {"a hole in the middle", {{40, 40, 20, 30}}, 20000 - 600},
      {"the frame: two sides and a band, overlapping",
       {{0, 0, 10, 200}, {90, 0, 10, 200}, {0, 0, 100, 25}},
       80 * 175},
      {"a cut reaching beyond the window", {{-50, 150, 300, 100}}, 100 * 150},
      {"all of it", {{0, 0, 100, 200}}, 0},
  };
  std::vector<SDL_Rect> out, scratch;
  for (const Case& c : cases) {
    subtractRects(window, c.cut, out, scratch);
    EXPECT_EQ(area(out), c.left) << c.what;
    for (const SDL_Rect& piece : out)
      for (const SDL_Rect& cut : c.cut) EXPECT_FALSE(SDL_HasIntersection(&piece, &cut)) << c.what;
  }
}

TEST(Backdrop, TilesCoverEveryPixelOfTheRectanglesInsideTheAreaOnce) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> rects;
    int tile;
  };
  const SDL_Rect area{0, 0, 100, 203};
  const Case cases[] = {
      {"one inside a tile", {{3, 3, 2, 2}}, 8},
      {"scattered, some overlapping", {{1, 1, 30, 9}, {20, 5, 9, 40}, {70, 150, 29, 50}}, 8},
      {"reaching beyond the area, into its last short row", {{-10, 190, 200, 40}}, 16},
      {"the same columns down many rows", {{16, 0, 16, 203}, {60, 30, 3, 3}}, 8},
  };
  TileCover tiles;
  for (const Case& c : cases) {
    std::vector<SDL_Rect> out = c.rects;
    tiles.cover(out, area, c.tile);
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x) {
        const SDL_Point p{x, y};
        int in = 0, covered = 0;
        for (const SDL_Rect& r : c.rects) in += SDL_PointInRect(&p, &r) ? 1 : 0;
        for (const SDL_Rect& r : out) covered += SDL_PointInRect(&p, &r) ? 1 : 0;
        ASSERT_LE(covered, 1) << c.what << " at " << x << ", " << y;
        if (in > 0) {
          ASSERT_EQ(covered, 1) << c.what << " at " << x << ", " << y;
        }
      }
    for (const SDL_Rect& r : out) {
      SDL_Rect inside;
      EXPECT_TRUE(SDL_IntersectRect(&r, &area, &inside) && SDL_RectEquals(&r, &inside)) << c.what;
    }
  }
}

// What two windows show, pixels whose colour differs by more than two
// levels (blending into the backdrop's texture rounds by a level at most).
int pixelsApart(const test::TestWindow& a, const test::TestWindow& b) {
  const std::vector<std::uint8_t> p = a.pixels(), q = b.pixels();
  int differing = 0;
  for (std::size_t i = 0; i < p.size(); i += 4)
    for (std::size_t k = 0; k < 3; ++k)
      if (std::abs(p[i + k] - q[i + k]) > 2) {
        ++differing;
        break;
      }
  return differing;
}

// Every case runs on SDL's software renderer and on its GL one: the cached
// backdrop, the parts kept in it and the frames drawn in parts are checked
// against the frame drawn afresh on each.
class BackdropDrawing : public ::testing::TestWithParam<test::TestRenderer> {
 protected:
  void SetUp() override {
    log_.quiet = true;
    // An opaque sky, and in front of it a layer with an opaque ground at the
    // bottom and nothing above.
    Image sky = solid(255, 0, 0, 0, 1600);
    Image land = solid(0, 0, 255, 1200, 1600);
    // Hills: ground from row 800 on the left half, from row 1200 on the right.
    Image hills = solid(0, 255, 0, 800, 1600);
    for (int y = 800; y < 1200; ++y)
      for (int x = 480; x < 960; ++x)
        hills.rgba[(static_cast<std::size_t>(y) * 960 + x) * 4 + 3] = 0;
    ASSERT_TRUE(savePng(dir_.file("sky.png"), sky));
    ASSERT_TRUE(savePng(dir_.file("land.png"), land));
    ASSERT_TRUE(savePng(dir_.file("hills.png"), hills));
    // A checkerboard of 30x30 one-texel squares, to be drawn magnified.
    Image checker;
    checker.width = checker.height = 30;
    checker.rgba.assign(30 * 30 * 4, 255);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x)
        if ((x + y) % 2 == 0)
          for (int k = 0; k < 3; ++k)
            checker.rgba[(static_cast<std::size_t>(y) * 30 + x) * 4 + k] = 0;
    ASSERT_TRUE(savePng(dir_.file("checker.png"), checker));
    // A panel: orange, opaque in its middle, its edge soft and its corners
    // round.
    Image panel;
    panel.width = 60;
    panel.height = 40;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) {
        const int cx = std::min(x, 59 - x), cy = std::min(y, 39 - y);
        const int a = cx + cy < 8 ? 0 : std::min(cx, cy) < 3 ? 120 : 255;
        panel.rgba.insert(panel.rgba.end(), {255, 140, 0, static_cast<std::uint8_t>(a)});
      }
    ASSERT_TRUE(savePng(dir_.file("panel.png"), panel));
    dir_.write("sprites.json", R"({"sky": {"file": "sky.png", "w": 960, "h": 1600},
                                  "land": {"file": "land.png", "w": 960, "h": 1600},
                                  "hills": {"file": "hills.png", "w": 960, "h": 1600},
                                  "checker": {"file": "checker.png", "w": 30, "h": 30},
                                  "panel": {"file": "panel.png", "w": 60, "h": 40}})");
    ASSERT_TRUE(bank_.load(dir_.path(), log_));
    window_ = std::make_unique<test::TestWindow>(GetParam(), 96, 160);
    renderer_ = window_->renderer();
    ASSERT_NE(renderer_, nullptr) << window_->problem();
    canvas_ = std::make_unique<SdlCanvas>(renderer_, fonts_, log_);
    canvas_->meterFill(true);
    canvas_->drawOnlyChanges(false);  // what a whole frame writes
  }
  void TearDown() override {
    canvas_.reset();
    window_.reset();
  }

  // Opaque rows from `top` to `bottom` of a 960x1600 image, the rest clear.
  static Image solid(int r, int g, int b, int top, int bottom) {
    Image img;
    img.width = 960;
    img.height = 1600;
    img.rgba.assign(static_cast<std::size_t>(960) * 1600 * 4, 0);
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < 960; ++x) {
        std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * 960 + x) * 4];
        p[0] = static_cast<std::uint8_t>(r);
        p[1] = static_cast<std::uint8_t>(g);
        p[2] = static_cast<std::uint8_t>(b);
        p[3] = 255;
      }
    return img;
  }

  // What a canvas keeping its backdrop is compared with: every frame drawn
  // whole, the layers straight to the window while they move, nothing held.
  static void drawnAfresh(SdlCanvas& c) {
    c.keepStillParts(false);
    c.drawOnlyChanges(false);
    c.meterFill(true);
  }

  void frame(double offset) {
    canvas_->beginFrame();
    canvas_->background(bank_.get("sky"), 0);
    canvas_->background(bank_.get("land"), offset);
    canvas_->rect(0, 0, 960, 400, false, kLime, 1);  // an opaque band over the top
    canvas_->endFrame();
    look();
  }

  // What the window shows now, for pixel() to read.
  void look() { shown_ = window_->pixels(); }
  std::array<int, 3> pixel(int x, int y) const {
    const std::uint8_t* p = &shown_[(static_cast<std::size_t>(y) * window_->width() + x) * 4];
    return {p[0], p[1], p[2]};
  }

  // A window of the renderer the case runs on, as large as the game's.
  std::unique_ptr<test::TestWindow> gameWindow() const {
    return std::make_unique<test::TestWindow>(GetParam(), 480, 800);
  }

  test::TempDir dir_;
  StreamLog log_;
  FontBank fonts_;
  SpriteBank bank_;
  std::unique_ptr<test::TestWindow> window_;
  std::vector<std::uint8_t> shown_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
};

TEST_P(BackdropDrawing, MovingOrStandingTheLayersLookTheSameAndEachPixelIsWrittenOnce) {
  const std::array<int, 3> sky{255, 0, 0}, land{0, 0, 255}, band{0, 255, 0};
  for (int f = 0; f < 10; ++f) {
    frame(f < 4 ? f * 20 : 80);  // moving, then standing still
    const std::string when = f < 4 ? "moving" : "standing";
    EXPECT_EQ(pixel(50, 20), band) << when;
    EXPECT_EQ(pixel(50, 80), sky) << when;
    EXPECT_EQ(pixel(50, 140), land) << when;
    // The band covers a quarter of the window, the ground hides the sky
    // under it: every pixel written once, but when the layers are composed.
    const FillCount& fill = canvas_->fillLastFrame();
    if (fill.composed == 0) {
      EXPECT_NEAR(fill.total(), 1.0, 0.02) << when << " frame " << f;
    }
  }
  EXPECT_EQ(canvas_->fillLastFrame().composed, 0) << "composed once, then only copied";
  // The band holds still: it is composed into the backdrop and copied with it.
  EXPECT_NEAR(canvas_->fillLastFrame().backdrop, 1.0, 0.02);
  EXPECT_EQ(canvas_->fillLastFrame().rest, 0);
}

// Behind a layer whose ground rises and falls, what is behind is drawn down
// to the ground column by column, wherever the layer has moved to: the sky
// shows above the ground, and each pixel is written once.
TEST_P(BackdropDrawing, LayersBehindAGroundOfManyHeightsAreDrawnDownToItColumnByColumn) {
  const std::array<int, 3> sky{255, 0, 0}, ground{0, 255, 0};
  for (int f = 0; f < 8; ++f) {
    const int offset = f < 5 ? f * 130 : 650;  // moving, then standing
    canvas_->beginFrame();
    canvas_->background(bank_.get("sky"), 0);
    canvas_->background(bank_.get("hills"), offset);
    canvas_->endFrame();
    look();
    int wrong = 0;
    // (The software renderer leaves the window's last row to the margin.)
    for (int py = 0; py < 159; ++py)
      for (int px = 0; px < 96; ++px) {
        const int column = (((px * 10 + 5 - offset) % 960) + 960) % 960;
        const int groundFrom = column < 480 ? 800 : 1200;
        // The shrunk layer's rows blend at the ground's edge.
        if (std::abs(py * 10 + 5 - groundFrom) < 15) continue;
        if (pixel(px, py) != (py * 10 + 5 >= groundFrom ? ground : sky)) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "frame " << f;
    const FillCount& fill = canvas_->fillLastFrame();
    if (fill.composed == 0) {
      EXPECT_NEAR(fill.total(), 1.0, 0.1) << "frame " << f;
    }
  }
}

// What holds still is composed into the backdrop and from then on only
// copied, the picture the same as drawing it all every frame: under and over
// what moves, where a part changes, goes, or swaps places with another, in
// normal and additive blending.
TEST_P(BackdropDrawing, StillPartsKeptInTheBackdropLookTheSameAsDrawnEveryFrame) {
  // Half size, so that a magnified image shows its texels.
  const auto kept = gameWindow(), plain = gameWindow();
  ASSERT_NE(kept->renderer(), nullptr) << kept->problem();
  ASSERT_NE(plain->renderer(), nullptr) << plain->problem();
  {
    SdlCanvas keeping(kept->renderer(), fonts_, log_);
    keeping.meterFill(true);
    SdlCanvas everyFrame(plain->renderer(), fonts_, log_);
    drawnAfresh(everyFrame);
    auto scene = [&](SdlCanvas& c, int f) {
      c.beginFrame();
      c.background(bank_.get("sky"), 0);
      c.background(bank_.get("land"), 0);
      const double x = (f * 70) % 900;
      c.rect(x, 40, x + 150, 400, false, kYellow, 0.6);  // moves, under the band
      c.rect(0, 0, 960, 120, false, kLime, 1);           // an opaque band
      for (int i = 0; i < 6; ++i) {
        if (i == 2 && f >= 12) continue;  // this one goes
        const int colour = i == 4 && f >= 15 ? kRed : kBlue;
        c.rect(100 + i * 130, 300, 200 + i * 130, 360, false, colour, 0.7);
      }
      // A magnified image reaching under the two that swap.
      c.image({&bank_.get("checker"), 0, 100, 700, 7.3, 7.3});
      const bool swapped = f >= 18;
      c.rect(200, 800, 500, 1000, false, swapped ? kRed : kWhite, 0.5);
      c.rect(350, 900, 650, 1100, false, swapped ? kWhite : kRed, 0.5);
      c.setBlend(Blend::Additive);
      c.rect(600, 1300, 900, 1500, false, kBlue, 0.5);
      c.setBlend(Blend::Normal);
      c.rect(x, 1350, x + 120, 1450, false, kWhite, 0.8);  // moves, over them all
      c.endFrame();
    };
    for (int f = 0; f < 30; ++f) {
      scene(keeping, f);
      scene(everyFrame, f);
      EXPECT_EQ(pixelsApart(*kept, *plain), 0) << "frame " << f;
    }
    // Standing, what moves is drawn over the copied backdrop, with what it
    // overlaps of the parts that hold still.
    EXPECT_LT(keeping.fillLastFrame().rest, everyFrame.fillLastFrame().rest * 0.6);
  }
}

// Layers drifting by a pixel now and then stay in the cached backdrop, which
// is composed again only in the band where the moved layers show: the
// picture is the one drawn afresh every frame, under and over what holds
// still across that band and above it, and the frames in between are copies.
// Moving every frame, they are drawn afresh.
TEST_P(BackdropDrawing, LayersDriftingSlowlyAreComposedAgainOnlyWhereTheyShow) {
  const auto kept = gameWindow(), plain = gameWindow();
  ASSERT_NE(kept->renderer(), nullptr) << kept->problem();
  ASSERT_NE(plain->renderer(), nullptr) << plain->problem();
  {
    SdlCanvas keeping(kept->renderer(), fonts_, log_);
    keeping.meterFill(true);
    SdlCanvas afresh(plain->renderer(), fonts_, log_);
    drawnAfresh(afresh);
    // A window pixel is two logical units: the hills step by a pixel every
    // third frame, the land every other one, or, from frame 24 on, both
    // every frame.
    auto scene = [&](SdlCanvas& c, int f) {
      const bool fast = f >= 24;
      c.beginFrame();
      c.background(bank_.get("sky"), 0);
      c.background(bank_.get("hills"), fast ? f * 6 : f / 3 * 2);
      c.background(bank_.get("land"), fast ? -f * 4 : -(f / 2) * 2);
      c.rect(0, 0, 960, 120, false, kLime, 1);                   // opaque, above the band
      c.rect(100, 500, 860, 1300, false, kBlue, 0.5);            // across the band's top
      c.rect(200, 1350, 700, 1500, false, kYellow, 0.6);         // inside it
      c.rect(600, 200, 900, 400, false, kWhite, 0.7);            // above it
      c.image({&bank_.get("checker"), 0, 130, 1380, 3.3, 3.3});  // magnified, low in it
      c.image({&bank_.get("checker"), 0, 400, 610, 7.3, 7.3});   // and across the hills' top
      c.endFrame();
    };
    // Composed again: where the hills moved, from their top (half way
    // down) only to where the opaque land in front hides them, and where
    // only the land did, its lower quarter; each well under the band from
    // the hills' top to the bottom, composed where both moved.
    double hillsMoved = 0, landMoved = 0, bothMoved = 1e9;
    for (int f = 0; f < 30; ++f) {
      scene(keeping, f);
      scene(afresh, f);
      EXPECT_EQ(pixelsApart(*kept, *plain), 0) << "frame " << f;
      // Composed again, or on a GL drawn straight to the window in the
      // cache's place.
      const double composed = keeping.fillLastFrame().composed + keeping.fillLastFrame().straight;
      if (f < 8 || f >= 24) continue;
      if (f % 3 == 0 && f % 2 == 0) bothMoved = std::min(bothMoved, composed);
      if (f % 3 == 0 && f % 2 != 0) hillsMoved = std::max(hillsMoved, composed);
      if (f % 3 != 0 && f % 2 == 0) landMoved = std::max(landMoved, composed);
      if (f % 3 != 0 && f % 2 != 0) {
        EXPECT_EQ(composed, 0) << "nothing moved in frame " << f;
      }
    }
    EXPECT_GT(landMoved, 0);
    // On a GL, where layers move, the rows where any moved since the cache
    // was composed are drawn straight (see
    // LayersMovingEveryFrameAreDrawnStraightUntilTheyStand).
    if (GetParam() == test::TestRenderer::Software) {
      EXPECT_LT(landMoved, 0.8 * bothMoved) << "only the land's band is composed again";
      EXPECT_LT(hillsMoved, 0.8 * bothMoved) << "the hills' band ends where the land hides them";
    }
  }
}

// Layers moving, on a GL, are drawn straight to the window where they show, the cache left as it
// was there (composing them first would add a copy); once they stand, that band is composed again
// on the first frame drawn. The picture is the one drawn afresh every frame: while a shape moves
// over them, a still part in the band changes, and the layers come back to where the cache holds
// them; under panels opaque in their middle, one still and one moving, the layers are left out.
TEST_P(BackdropDrawing, LayersMovingEveryFrameAreDrawnStraightUntilTheyStand) {
  const auto kept = gameWindow(), plain = gameWindow();
  ASSERT_NE(kept->renderer(), nullptr) << kept->problem();
  ASSERT_NE(plain->renderer(), nullptr) << plain->problem();
  const bool gl = GetParam() != test::TestRenderer::Software;
  {
    SdlCanvas keeping(kept->renderer(), fonts_, log_);
    keeping.meterFill(true);
    SdlCanvas afresh(plain->renderer(), fonts_, log_);
    drawnAfresh(afresh);
    // The hills stand, step two pixels a frame from frame 4 to 13, come back
    // at 14 to where they were at 4, and stand from then on.
    auto hillsAt = [](int f) { return f < 4 ? 0 : f < 14 ? (f - 3) * 4 : 4; };
    auto scene = [&](SdlCanvas& c, int f) {
      c.beginFrame();
      c.background(bank_.get("sky"), 0);
      c.background(bank_.get("hills"), hillsAt(f));
      c.background(bank_.get("land"), 0);
      c.rect(0, 0, 960, 120, false, kLime, 1);
      c.rect(150, 900, 450, 1100, false, f < 6 ? kBlue : kYellow, 0.6);  // still, in the band
      c.rect(100 + f * 20, 1000, 200 + f * 20, 1250, false, kRed, 0.8);  // moving every frame
      c.image({&bank_.get("panel"), 0, 620, 1150, 4.3, 4.3});            // still, in the band
      c.image({&bank_.get("panel"), 0, 40 + f * 12.0, 1380, 3.1, 3.1});  // moving
      c.endFrame();
    };
    for (int f = 0; f < 24; ++f) {
      scene(keeping, f);
      scene(afresh, f);
      EXPECT_EQ(pixelsApart(*kept, *plain), 0) << "frame " << f;
      if (!gl) continue;
      const FillCount& fill = keeping.fillLastFrame();
      if (f >= 5 && f <= 14) {
        EXPECT_GT(fill.straight, 0.1) << "drawn straight in frame " << f;
        EXPECT_LT(fill.composed, 0.05) << "the band left as it was in frame " << f;
      }
      if (f == 15) {
        EXPECT_GT(fill.composed, 0.1) << "standing, the band is composed";
      }
      if (f >= 16) {
        EXPECT_EQ(fill.straight, 0) << "copied from the cache in frame " << f;
      }
    }
  }
}

// A frame draws again only what differs from the one shown, the picture
// the same as a frame drawn whole: where a shape moves (over a magnified
// image, which is drawn whole or not at all), where a still part changes
// and where the layers drift; a frame that changes nothing draws nothing,
// and a window that may have lost its pixels is drawn whole.
TEST_P(BackdropDrawing, OnlyWhatChangedIsDrawnAgainTheSameAsTheWholeFrame) {
  const auto kept = gameWindow(), plain = gameWindow();
  ASSERT_NE(kept->renderer(), nullptr) << kept->problem();
  ASSERT_NE(plain->renderer(), nullptr) << plain->problem();
  {
    SdlCanvas changes(kept->renderer(), fonts_, log_);
    changes.meterFill(true);
    SdlCanvas whole(plain->renderer(), fonts_, log_);
    whole.drawOnlyChanges(false);
    auto scene = [&](SdlCanvas& c, int f) {
      const int moving = f < 20 ? f : 20;  // then it all holds still
      c.beginFrame();
      c.background(bank_.get("sky"), 0);
      c.background(bank_.get("hills"), f >= 30 && f < 40 ? f / 3 * 2 : 0);
      c.background(bank_.get("land"), 0);
      c.rect(0, 0, 960, 120, false, kLime, 1);
      c.image({&bank_.get("checker"), 0, 300, 600, 7.3, 7.3});  // still
      // Live: magnified and fading, beside the path of what moves.
      c.image({&bank_.get("checker"), 0, 620, 900, 3.3, 3.3, 0, kWhite, 0.5 + moving * 0.02});
      c.rect(100 + moving * 30, 700 + moving * 10, 180 + moving * 30, 760 + moving * 10, false,
             kRed, 0.8);
      c.rect(500, 1300, 700, 1400, false, f >= 10 && f < 20 ? kBlue : kYellow, 0.6);
      c.endFrame();
    };
    double movingFill = 0;
    for (int f = 0; f < 44; ++f) {
      if (f == 42) changes.redrawWhole();
      scene(changes, f);
      scene(whole, f);
      EXPECT_EQ(pixelsApart(*kept, *plain), 0) << "frame " << f;
      const FillCount& fill = changes.fillLastFrame();
      if (f >= 5 && f < 9) movingFill = std::max(movingFill, fill.total() - fill.composed);
      if (f >= 26 && f < 30) {
        EXPECT_EQ(fill.total(), 0) << "nothing changed in frame " << f;
      }
      if (f == 42) {
        EXPECT_NEAR(fill.backdrop, 1.0, 0.02) << "drawn whole";
      }
    }
    EXPECT_GT(movingFill, 0);
    // A GL's window does not keep what it showed: a frame that changed is
    // drawn whole there.
    if (GetParam() == test::TestRenderer::Software) {
      EXPECT_LT(movingFill, 0.25) << "only around what moved";
    }
    EXPECT_GE(changes.framesUnchanged(), 4);
  }
}

// A frame whose calls are those of the frame shown, once that drew nothing
// new, is not gathered or drawn at all: the window already shows it. A
// layer drifting by less than a pixel has not moved; a change, or a window
// that may have lost its pixels, is drawn, the picture the whole frame's.
TEST_P(BackdropDrawing, AFrameOfTheCallsOfTheOneShownIsLetBe) {
  const auto kept = gameWindow(), plain = gameWindow();
  ASSERT_NE(kept->renderer(), nullptr) << kept->problem();
  ASSERT_NE(plain->renderer(), nullptr) << plain->problem();
  {
    SdlCanvas changes(kept->renderer(), fonts_, log_);
    SdlCanvas whole(plain->renderer(), fonts_, log_);
    whole.drawOnlyChanges(false);
    struct Frame {
      double drift;
      int colour;
      bool redrawWhole, repeated;
    };
    const Frame frames[] = {
        {0, kRed, false, false},    // the first
        {0, kRed, false, false},    // the same, found to draw nothing new
        {0, kRed, false, true},     // then let be
        {0.01, kRed, false, true},  // a drift of less than a pixel
        {0, kBlue, false, false},   // a colour changed
        {0, kBlue, false, false},   //
        {0, kBlue, false, true},    //
        {0, kBlue, true, false},    // the window's pixels may be gone
        {0, kBlue, false, false},   //
        {0, kBlue, false, true},    //
        {40, kBlue, false, false},  // a layer moved
    };
    for (std::size_t f = 0; f < std::size(frames); ++f) {
      const Frame& frame = frames[f];
      if (frame.redrawWhole) changes.redrawWhole();
      const long repeated = changes.framesRepeated();
      for (SdlCanvas* c : {&changes, &whole}) {
        c->beginFrame();
        c->background(bank_.get("sky"), 0);
        c->background(bank_.get("hills"), frame.drift);
        c->rect(100, 700, 400, 900, false, frame.colour, 0.8);
        c->text({FontId::font36, "Level 1", 480, 300});
        c->endFrame();
      }
      EXPECT_EQ(changes.framesRepeated() - repeated, frame.repeated ? 1 : 0) << "frame " << f;
      EXPECT_EQ(pixelsApart(*kept, *plain), 0) << "frame " << f;
    }
  }
}

// Changes are found quad by quad: with every quad drawn live, two balls far
// apart and rows of sparks moving each frame redraw only where each was and
// is, not all that is drawn between them in the frame's order; two quads that swap their
// stacking order are drawn again where they overlap. The picture is the
// whole frame's every frame.
TEST_P(BackdropDrawing, OnlyTheQuadsThatMovedOrSwappedAreDrawnAgain) {
  const auto kept = gameWindow(), plain = gameWindow();
  ASSERT_NE(kept->renderer(), nullptr) << kept->problem();
  ASSERT_NE(plain->renderer(), nullptr) << plain->problem();
  {
    SdlCanvas changes(kept->renderer(), fonts_, log_);
    changes.keepStillParts(false);  // the layers cached, every quad live
    changes.meterFill(true);
    SdlCanvas whole(plain->renderer(), fonts_, log_);
    whole.drawOnlyChanges(false);
    auto scene = [&](SdlCanvas& c, int f) {
      c.beginFrame();
      c.background(bank_.get("sky"), 0);
      c.background(bank_.get("land"), 0);
      c.rect(100 + f * 12, 150, 140 + f * 12, 190, false, kRed, 0.9);  // a ball near the top
      for (int i = 0; i < 4; ++i)  // between the two in the frame's order, holding still
        c.rect(60 + i * 220, 400, 240 + i * 220, 1200, false, kBlue, 0.5);
      // The same two quads, from frame 12 on in the other order.
      const int first = f >= 12 ? 1 : 0;
      for (int k : {first, 1 - first})
        c.rect(300 + k * 100, 600 + k * 100, 500 + k * 100, 800 + k * 100, false,
               k == 0 ? kWhite : kYellow, 0.6);
      for (int i = 0; i < 24; ++i) {  // sparks: more changes than are drawn one by one
        const double x = 80 + (i % 12) * 70 + f * 3, y = 250 + (i / 12) * 1000 + f * 2;
        c.rect(x, y, x + 12, y + 12, false, kYellow, 0.8);
      }
      c.rect(800 - f * 12, 1400, 840 - f * 12, 1440, false, kWhite, 0.9);  // a ball near the bottom
      c.rect(500, 1380, 560, 1460, false, kLime, 0.7);  // which passes under this
      c.endFrame();
    };
    double movingFill = 0;
    for (int f = 0; f < 24; ++f) {
      scene(changes, f);
      scene(whole, f);
      EXPECT_EQ(pixelsApart(*kept, *plain), 0) << "frame " << f;
      if (f >= 6 && f != 12) movingFill = std::max(movingFill, changes.fillLastFrame().total());
    }
    if (GetParam() == test::TestRenderer::Software) {
      EXPECT_GT(changes.framesDrawnInParts(), 15);
      // Where the balls and sparks were and are: well under what lies
      // between them.
      EXPECT_LT(movingFill, 0.1);
    }
  }
}

// A still part reaching above the window that changes while the layers
// drift: the band composed again starts at the window's top and the frame
// is drawn as when drawn afresh (this once never finished).
TEST_P(BackdropDrawing, APartAboveTheWindowChangingWhileLayersDriftIsComposedOnce) {
  const auto kept = gameWindow(), plain = gameWindow();
  ASSERT_NE(kept->renderer(), nullptr) << kept->problem();
  ASSERT_NE(plain->renderer(), nullptr) << plain->problem();
  {
    SdlCanvas keeping(kept->renderer(), fonts_, log_);
    SdlCanvas afresh(plain->renderer(), fonts_, log_);
    drawnAfresh(afresh);
    auto scene = [&](SdlCanvas& c, int f) {
      c.beginFrame();
      c.background(bank_.get("sky"), 0);
      c.background(bank_.get("hills"), f / 3 * 2);
      c.background(bank_.get("land"), 0);
      c.rect(100, -400, 500, 900, false, f >= 12 ? kRed : kBlue, 0.6);  // as the hills step
      c.endFrame();
    };
    for (int f = 0; f < 16; ++f) {
      scene(keeping, f);
      scene(afresh, f);
      EXPECT_EQ(pixelsApart(*kept, *plain), 0) << "frame " << f;
    }
  }
}

// A layer asked for ahead comes back decoded and shrunk to the size it will
// be drawn at, with its empty rows left out and its opaque ground found.
TEST_P(BackdropDrawing, ALayerAskedForAheadComesBackShrunkToItsDrawnSize) {
  LayerPreparer preparer;
  const Sprite& land = bank_.get("land");
  preparer.ask(land, 0.1);
  preparer.ask(land, 0.1);  // once on its way, asking again does nothing
  std::vector<LayerPreparer::Ready> ready, all;
  // It comes within a few milliseconds; ten seconds is a hung preparer.
  for (int waited = 0; all.empty() && waited < 10000; ++waited) {
    preparer.takeReady(ready);
    all.insert(all.end(), ready.begin(), ready.end());
    if (all.empty()) SDL_Delay(1);
  }
  ASSERT_FALSE(all.empty()) << "the layer was not ready in ten seconds";
  preparer.takeReady(ready);
  ASSERT_EQ(all.size() + ready.size(), 1u);
  ASSERT_TRUE(all[0].layer);
  ASSERT_EQ(all[0].pieces.size(), 1u);
  const PreparedPiece& layer = all[0].pieces[0];
  EXPECT_EQ(all[0].sprite, &land);
  EXPECT_EQ(layer.texels.width, 96);
  EXPECT_EQ(layer.y0, 1198);  // the clear rows above the ground, less a margin
  EXPECT_EQ(layer.texels.height, 40);
  EXPECT_EQ(layer.opaqueFrom, 1200);
  EXPECT_FALSE(layer.opaque);
}

INSTANTIATE_TEST_SUITE_P(OnEachRenderer, BackdropDrawing,
                         ::testing::ValuesIn(test::renderersToTest()),
                         [](const auto& info) { return std::string(test::nameOf(info.param)); });

}  // namespace
}  // namespace bf
