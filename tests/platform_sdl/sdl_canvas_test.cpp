// The SDL canvas on SDL's software renderer: what reaches the pixels through
// the letterbox, and how few render submissions a frame takes.
#include "platform/sdl/render/sdl_canvas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/font.hpp"
#include "engine/image.hpp"
#include "engine/sprite.hpp"
#include "platform/common/stream_log.hpp"
#include "tests/support/temp_dir.hpp"

namespace bf {
namespace {

struct Rgb {
  int r, g, b;
};

class SdlCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.quiet = true;
    fonts_.load(std::string(BRICKFALL_TEST_ASSETS) + "/fonts/game.ttf", log_);
    for (const char* name : {"one", "two"}) {
      Sprite s;
      s.name = name;
      s.width = s.height = 100;
      s.originX = s.originY = 50;
      s.density = 2;
      sprites_.add(s);  // no file: drawn as a magenta block
    }
  }
  void TearDown() override { close(); }

  void open(int width, int height) {
    close();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    canvas_ = std::make_unique<SdlCanvas>(renderer_, fonts_, log_);
  }

  void close() {
    canvas_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
  }

  SdlCanvas& frame(const std::function<void(SdlCanvas&)>& draw) {
    canvas_->beginFrame();
    draw(*canvas_);
    canvas_->endFrame();
    return *canvas_;
  }

  Rgb pixel(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

  const Sprite& sprite(const char* name) const { return sprites_.get(name); }

  std::vector<Uint8> pixels() const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels);
    return {p, p + static_cast<std::size_t>(surface_->pitch) * surface_->h};
  }

  bool fontsLoaded() const { return fonts_.loaded(); }

 private:
  StreamLog log_;
  FontBank fonts_;
  SpriteBank sprites_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
};

void expectColour(Rgb got, Rgb want, int tolerance, const char* what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

TEST_F(SdlCanvasTest, SubmissionsFollowTexturesAndBlendsNotDrawCalls) {
  ASSERT_TRUE(fontsLoaded());
  open(480, 800);
  const ImageDraw one{&sprite("one"), 0, 300, 300, 1, 1, 0, kWhite, 1};
  const ImageDraw two{&sprite("two"), 0, 600, 600, 1, 1, 0, kWhite, 1};
  auto text = [](Canvas& c, FontId font, const char* s) {
    c.text(
        {font, s, 100, 100, HAlign::Left, VAlign::Top, 0, 1, {kWhite, kWhite, kWhite, kWhite}, 1});
  };
  struct Case {
    const char* what;
    std::function<void(SdlCanvas&)> draw;
    int submissions;
  };
  const Case cases[] = {
      {"a text of twenty letters",
       [&](SdlCanvas& c) { text(c, FontId::font36, "Twenty letters here!"); }, 1},
      {"two texts in one font",
       [&](SdlCanvas& c) {
         text(c, FontId::font24, "Score");
         text(c, FontId::font24, "Lives");
       },
       1},
      {"two fonts",
       [&](SdlCanvas& c) {
         text(c, FontId::font24, "Score");
         text(c, FontId::font48, "Lives");
       },
       2},
      {"flat shapes",
       [](SdlCanvas& c) {
         c.rect(0, 0, 10, 10, false, kRed, 1);
         c.line(0, 0, 50, 50, 4, kBlue, 1);
         c.rect(5, 5, 20, 20, true, kLime, 1);
       },
       1},
      {"one image many times",
       [&](SdlCanvas& c) {
         for (int i = 0; i < 30; ++i) c.image(one);
       },
       1},
      {"images with a rectangle over the first between",
       [&](SdlCanvas& c) {
         c.image(one);
         c.rect(290, 290, 310, 310, false, kRed, 1);
         c.image(one);
       },
       3},
      {"images with a rectangle elsewhere between: the order shows nowhere",
       [&](SdlCanvas& c) {
         c.image(one);
         c.rect(0, 0, 5, 5, false, kRed, 1);
         c.image(one);
       },
       2},
      {"bricks side by side, each with its crack",
       [&](SdlCanvas& c) {
         for (double x : {100.0, 200.0, 300.0}) {
           c.image({&sprite("one"), 0, x, 600, 1, 1, 0, kWhite, 1});
           c.image({&sprite("two"), 0, x, 600, 1, 1, 0, kWhite, 1});
         }
       },
       2},
      {"two images",
       [&](SdlCanvas& c) {
         c.image(one);
         c.image(two);
       },
       2},
      {"an additive image between normal ones",
       [&](SdlCanvas& c) {
         c.image(one);
         c.setBlend(Blend::Additive);
         c.image(one);
         c.setBlend(Blend::Normal);
         c.image(one);
       },
       3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(frame(c.draw).submissionsLastFrame(), c.submissions) << c.what;
}

TEST_F(SdlCanvasTest, PlaySpaceFillsATallWindowExactly) {
  open(480, 800);
  frame([](SdlCanvas& c) { c.rect(0, 0, Canvas::kWidth, Canvas::kHeight, false, kRed, 1); });
  expectColour(pixel(0, 0), {255, 0, 0}, 0, "top-left");
  expectColour(pixel(479, 799), {255, 0, 0}, 0, "bottom-right");
}

// Drawing is cut at the play area's edges, so what waits off screen stays
// unseen; the margins show only what is meant to reach them.
TEST_F(SdlCanvasTest, WideWindowMarginsShowOnlyWhatReachesThem) {
  open(1280, 800);
  frame([](SdlCanvas& c) {
    c.rect(-500, -500, 1500, 2000, false, kRed, 1);
    c.setBeyondPlayArea(true);
    c.rect(-200, 0, -100, 100, false, kLime, 1);
    c.setBeyondPlayArea(false);
    c.rect(-200, 200, -100, 300, false, kLime, 1);
  });
  expectColour(pixel(200, 400), {0, 0, 0}, 0, "left margin");
  expectColour(pixel(1100, 400), {0, 0, 0}, 0, "right margin");
  expectColour(pixel(401, 400), {255, 0, 0}, 0, "inside, left edge");
  expectColour(pixel(878, 400), {255, 0, 0}, 0, "inside, right edge");
  expectColour(pixel(325, 25), {0, 255, 0}, 0, "drawn beyond on purpose");
  expectColour(pixel(325, 125), {0, 0, 0}, 0, "the same, not on purpose");
}

// The veil of a panel dims the whole window, on a tall screen above and
// below the play area, on a wide one beside it; also in a frame that
// redraws only what changed since the one before it.
TEST_F(SdlCanvasTest, AVeilOverTheWindowDimsItsMarginsToo) {
  struct Case {
    const char* what;
    int width, height;
    int marginX, marginY;
  };
  const Case cases[] = {
      {"tall: above", 96, 240, 48, 10},
      {"tall: below", 96, 240, 48, 230},
      {"wide: beside", 300, 160, 20, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.width, c.height);
    auto lit = [](Canvas& canvas) { canvas.fillWindow(kWhite, 1); };
    frame(lit);
    expectColour(pixel(c.marginX, c.marginY), {255, 255, 255}, 0, "lit");
    frame([&](Canvas& canvas) {
      lit(canvas);
      canvas.fillWindow(kBlack, 0.6);
    });
    expectColour(pixel(c.marginX, c.marginY), {102, 102, 102}, 2, "margin, dimmed");
    expectColour(pixel(c.width / 2, c.height / 2), {102, 102, 102}, 2, "play area, dimmed");
  }
}

// Sprites written to a folder of a test's own, then loaded.
struct OwnSprites {
  OwnSprites() { log.quiet = true; }
  bool load(const std::string& manifest) {
    dir.write("sprites.json", manifest);
    return bank.load(dir.path(), log);
  }
  test::TempDir dir;
  StreamLog log;
  SpriteBank bank;
};

// A layer fills a window of any shape: tiled on across the margins beside
// the play area, its edge rows stretched into those above and below.
TEST_F(SdlCanvasTest, BackgroundFillsTheWindowsMargins) {
  // Red grows down the rows, green across the columns.
  auto red = [](double y) { return std::clamp(y, 0.0, 1599.0) * 255 / 1599; };
  auto green = [](double x) { return x * 255 / 959; };
  OwnSprites own;
  Image layer;
  layer.width = 960;
  layer.height = 1600;
  layer.rgba.assign(static_cast<std::size_t>(960) * 1600 * 4, 255);
  for (int y = 0; y < 1600; ++y)
    for (int x = 0; x < 960; ++x) {
      std::uint8_t* p = &layer.rgba[(static_cast<std::size_t>(y) * 960 + x) * 4];
      p[0] = static_cast<std::uint8_t>(std::lround(red(y)));
      p[1] = static_cast<std::uint8_t>(std::lround(green(x)));
      p[2] = 0;
    }
  ASSERT_TRUE(savePng(own.dir.file("layer.png"), layer));
  ASSERT_TRUE(own.load(R"({"layer": {"file": "layer.png", "w": 960, "h": 1600}})"));
  struct Case {
    const char* what;
    int width, height;  // the window; a pixel is ten units
    int x, y;           // a pixel in its margin
    double unitX, unitY;
  };
  const Case cases[] = {
      {"left margin: the tile before", 96 * 3, 160, 10, 50, 100 + 5, 505},
      {"right margin: the tile after", 96 * 3, 160, 96 * 2 + 5, 70, 55, 705},
      {"above: the top row", 96, 160 + 80, 20, 10, 205, 0},
      {"below: the bottom row", 96, 160 + 80, 30, 230, 305, 1599},
  };
  for (const Case& c : cases) {
    open(c.width, c.height);
    frame([&](SdlCanvas& canvas) { canvas.background(own.bank.get("layer"), 0); });
    const Rgb got = pixel(c.x, c.y);
    EXPECT_NEAR(got.r, red(c.unitY), 4) << c.what;
    EXPECT_NEAR(got.g, green(c.unitX), 4) << c.what;
  }
}

// The play field's frame goes on into the margin above the play area with
// its top row stretched: a row thinner than a texel of the image as kept at
// the window's size, which still shows its own colour there (never white).
TEST_F(SdlCanvasTest, AnImageRowStretchedIntoTheMarginAboveKeepsItsColour) {
  OwnSprites own;
  Image frameImage;
  frameImage.width = frameImage.height = 200;
  for (int i = 0; i < 200 * 200; ++i)
    frameImage.rgba.insert(frameImage.rgba.end(), {0, 0, 128, 255});
  ASSERT_TRUE(savePng(own.dir.file("frame.png"), frameImage));
  ASSERT_TRUE(own.load(R"({"frame": {"file": "frame.png", "w": 100, "h": 100,
                                           "density": 2}})"));
  open(96, 160 + 80);  // a tenth of a pixel a unit, 40 pixels above the play area
  frame([&](SdlCanvas& c) {
    c.setBeyondPlayArea(true);
    c.imagePart({&own.bank.get("frame"), 0, 0, 0, 100, 0.5, 0, -400, kWhite, 1, 9.6, 400 / 0.5});
    c.setBeyondPlayArea(false);
  });
  for (int y : {0, 20, 39}) expectColour(pixel(48, y), {0, 0, 128}, 2, "above the play area");
}

// An image whose top rows are empty is kept without them; wherever and
// however it is drawn, its visible rows land where they always did.
TEST_F(SdlCanvasTest, ImagesWithEmptyRowsLandAsBefore) {
  OwnSprites own;
  Image half;
  half.width = half.height = 100;
  half.rgba.assign(100 * 100 * 4, 0);
  for (int y = 60; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      std::uint8_t* p = &half.rgba[(static_cast<std::size_t>(y) * 100 + x) * 4];
      p[0] = p[3] = 255;  // opaque red
    }
  ASSERT_TRUE(savePng(own.dir.file("half.png"), half));
  ASSERT_TRUE(own.load(R"({"half": {"file": "half.png", "w": 100, "h": 100}})"));
  open(960, 1600);  // one pixel a unit
  frame([&](SdlCanvas& c) {
    c.image({&own.bank.get("half"), 0, 100, 100, 1, 1, 0, kWhite, 1});
    c.image({&own.bank.get("half"), 0, 400, 100, 2, 1, 90, kWhite, 1});  // turned, stretched
  });
  expectColour(pixel(150, 165), {255, 0, 0}, 2, "just inside the visible rows");
  expectColour(pixel(150, 195), {255, 0, 0}, 2, "near the bottom");
  expectColour(pixel(150, 155), {0, 0, 0}, 2, "just above them");
  // Turned a quarter counterclockwise about its top-left corner, twice as
  // wide: the visible rows run from x 460 to 500, the columns from y 100 up
  // to y -100.
  expectColour(pixel(465, 50), {255, 0, 0}, 2, "turned, just inside");
  expectColour(pixel(495, 10), {255, 0, 0}, 2, "turned, far end");
  expectColour(pixel(455, 50), {0, 0, 0}, 2, "turned, just outside");
}

// The software renderer draws a mirrored image from a mirrored copy of its
// texture: the picture is the plain one reversed, texel for texel.
TEST_F(SdlCanvasTest, AMirroredImageIsThePlainOneReversed) {
  OwnSprites own;
  Image ramp;  // each column its own colour
  ramp.width = 100;
  ramp.height = 20;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 100; ++x)
      ramp.rgba.insert(ramp.rgba.end(), {static_cast<std::uint8_t>(x * 2), 0,
                                         static_cast<std::uint8_t>(255 - x), 255});
  ASSERT_TRUE(savePng(own.dir.file("ramp.png"), ramp));
  ASSERT_TRUE(own.load(R"({"ramp": {"file": "ramp.png", "w": 100, "h": 20}})"));
  const Sprite& s = own.bank.get("ramp");
  open(960, 1600);  // one pixel a unit
  frame([&](SdlCanvas& c) {
    c.image({&s, 0, 100, 100, 1, 1, 0, kWhite, 1});
    c.image({&s, 0, 500, 100, -1, 1, 0, kWhite, 1});  // columns 400..499, reversed
  });
  for (int x = 0; x < 100; ++x) {
    const Rgb plain = pixel(100 + x, 110);
    EXPECT_EQ(plain.r, x * 2) << "plain column " << x;
    const Rgb mirrored = pixel(499 - x, 110);
    EXPECT_EQ(mirrored.r, plain.r) << "mirrored column " << x;
    EXPECT_EQ(mirrored.b, plain.b) << "mirrored column " << x;
  }
}

// An opaque image red on its left half, blue on its right.
Image redThenBlue(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool left = x < width / 2;
      image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(left ? 255 : 0), 0,
                                           static_cast<std::uint8_t>(left ? 0 : 255), 255});
    }
  return image;
}

// Small turned images, and letters shaded corner to corner, are drawn on
// the software renderer from copies turned and shaded once: much the
// picture the renderer's own triangles give, in the same place.
TEST_F(SdlCanvasTest, TurnedAndShadedImagesFromCopiesLookAsDrawnByTriangles) {
  OwnSprites own;
  ASSERT_TRUE(savePng(own.dir.file("flag.png"), redThenBlue(24, 12)));
  ASSERT_TRUE(own.load(R"({"flag": {"file": "flag.png", "w": 24, "h": 12,
                                          "ox": 12, "oy": 6}})"));
  auto draw = [&](SdlCanvas& c) {
    for (int i = 0; i < 6; ++i)
      c.image({&own.bank.get("flag"), 0, 100.0 + i * 140, 300, 1.5, 1.5, 17.0 + i * 61, kWhite,
               1 - i * 0.1});
    if (fontsLoaded())
      for (double angle : {0.0, 20.0})
        c.drawTextColour(200, 700 + angle * 10, "1234", kYellow, kYellow, kRed, kRed, 1, angle);
    // Upright, tinted and faded: copied from a copy holding the tint.
    const std::pair<int, double> tints[] = {{kYellow, 1}, {kYellow, 0.5}, {kLime, 0.75}};
    for (std::size_t i = 0; i < std::size(tints); ++i)
      c.image({&own.bank.get("flag"), 0, 200.0 + static_cast<double>(i) * 200, 1000, 1, 1, 0,
               tints[i].first, tints[i].second});
  };
  std::vector<Uint8> triangles;
  for (bool copies : {false, true}) {
    open(960, 1600);  // one pixel a unit
    frame([&](SdlCanvas& c) {
      c.copyTurnedImages(copies);
      draw(c);
    });
    if (!copies) {
      triangles = pixels();
      continue;
    }
    // Each colour's weight and middle, around each thing drawn.
    struct Mass {
      double weight = 0, x = 0, y = 0;
    };
    auto masses = [](const std::vector<Uint8>& p, const SDL_Rect& around) {
      std::array<Mass, 3> m{};
      for (int y = around.y; y < around.y + around.h; ++y)
        for (int x = around.x; x < around.x + around.w; ++x)
          for (std::size_t k = 0; k < 3; ++k) {
            const double w = p[(static_cast<std::size_t>(y) * 960 + x) * 4 + k];
            m[k].weight += w;
            m[k].x += w * x;
            m[k].y += w * y;
          }
      return m;
    };
    std::vector<SDL_Rect> things{{150, 650, 170, 110}, {150, 820, 170, 140}};
    for (int i = 0; i < 6; ++i) things.push_back({60 + i * 140, 250, 80, 100});
    const std::vector<Uint8> copied = pixels();
    // The tinted ones, pixel for pixel but for the blends' rounding.
    int apart = 0;
    for (int y = 990; y < 1010; ++y)
      for (int x = 180; x < 640; ++x)
        for (std::size_t k = 0; k < 4; ++k) {
          const std::size_t i = (static_cast<std::size_t>(y) * 960 + x) * 4 + k;
          apart = std::max(apart, std::abs(copied[i] - triangles[i]));
        }
    EXPECT_LE(apart, 2) << "tinted and faded copies";
    for (const SDL_Rect& around : things) {
      const std::array<Mass, 3> byTriangles = masses(triangles, around),
                                byCopies = masses(copied, around);
      for (std::size_t k = 0; k < 3; ++k) {
        const Mass& t = byTriangles[k];
        const Mass& c = byCopies[k];
        if (t.weight == 0) {
          EXPECT_EQ(c.weight, 0);
          continue;
        }
        const std::string what = "channel " + std::to_string(k) + " at " + std::to_string(around.x);
        EXPECT_NEAR(c.weight / t.weight, 1, 0.15) << what;
        // Within a texel as drawn: both read the nearest texel.
        EXPECT_NEAR(c.x / c.weight, t.x / t.weight, 1.5) << what;
        EXPECT_NEAR(c.y / c.weight, t.y / t.weight, 1.5) << what;
      }
    }
  }
}

// Into a window of its own (SDL's dummy video, drawn by the software
// renderer), textures are kept in the window's colour order and only what
// changes is drawn again: the colours land as they are, and a frame that
// moves one shape leaves the rest of the window as it was.
TEST_F(SdlCanvasTest, AWindowOfItsOwnShowsTheColoursAndKeepsWhatDidNotChange) {
  OwnSprites own;
  Image red;
  red.width = red.height = 16;
  for (int i = 0; i < 16 * 16; ++i) red.rgba.insert(red.rgba.end(), {230, 20, 10, 255});
  ASSERT_TRUE(savePng(own.dir.file("red.png"), red));
  Image sky;
  sky.width = 960;
  sky.height = 1600;
  for (int i = 0; i < 960 * 1600; ++i) sky.rgba.insert(sky.rgba.end(), {0, 0, 255, 255});
  ASSERT_TRUE(savePng(own.dir.file("sky.png"), sky));
  ASSERT_TRUE(own.load(R"({"red": {"file": "red.png", "w": 16, "h": 16},
                                 "sky": {"file": "sky.png", "w": 960, "h": 1600}})"));
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 96, 160, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    FontBank fonts;
    SdlCanvas canvas(renderer, fonts, own.log);
    auto shown = [&](int x, int y) {
      SDL_Surface* surface = SDL_GetWindowSurface(window);
      Uint32 texel = 0;
      std::memcpy(&texel, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4,
                  4);
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(texel, surface->format, &r, &g, &b);
      return Rgb{r, g, b};
    };
    for (int f = 0; f < 8; ++f) {
      canvas.beginFrame();
      canvas.background(own.bank.get("sky"), 0);
      canvas.image({&own.bank.get("red"), 0, 100, 100, 10, 10, 0, kWhite, 1});  // 16 pixels square
      canvas.rect(500 + f * 20, 1000, 600 + f * 20, 1100, false, kYellow, 1);
      canvas.endFrame();
    }
    expectColour(shown(20, 20), {230, 20, 10}, 2, "the image");
    expectColour(shown(5, 150), {0, 0, 255}, 0, "the blue behind");
    expectColour(shown(68, 105), {255, 255, 0}, 0, "the shape where it moved to");
    expectColour(shown(52, 105), {0, 0, 255}, 0, "where it moved from");
    EXPECT_GT(canvas.framesDrawnInParts() + canvas.framesUnchanged(), 0);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A strip of two 100x50 frames at twice their size, red then blue.
void writeStrip(test::TempDir& dir) {
  ASSERT_TRUE(savePng(dir.file("strip.png"), redThenBlue(400, 100)));
  dir.write("sprites.json", R"({"strip": {"file": "strip.png", "frames": 2, "w": 100, "h": 50,
                                           "density": 2}})");
}

// That strip, loaded.
struct StripBank : OwnSprites {
  StripBank() {
    writeStrip(dir);
    loaded = bank.load(dir.path(), log);
  }
  bool loaded = false;
};

// Images are kept at the size the window draws them at: a strip drawn at a
// tenth of its texels still shows each frame whole and alone.
TEST_F(SdlCanvasTest, ImagesAreKeptAtTheirDrawnSize) {
  StripBank strip;
  ASSERT_TRUE(strip.loaded);
  const Sprite& s = strip.bank.get("strip");
  open(192, 320);  // a fifth of a pixel a unit: ten texels a pixel
  for (int frameNo = 0; frameNo < 2; ++frameNo) {
    // At x 100.5: the frame's columns fall between pixels.
    frame([&](SdlCanvas& c) { c.image({&s, frameNo, 100.5, 500, 3, 3, 0, kWhite, 1}); });
    const Rgb want = frameNo == 0 ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
    for (int x = 21; x < 80; ++x) expectColour(pixel(x, 120), want, 2, "inside the frame");
  }
}

// A window of another size has its images made again for it, once that
// size has held for a few frames (not on every frame of a resize).
TEST(TextureCacheTest, ImagesAreMadeAgainOnceANewScaleHolds) {
  StripBank strip;
  ASSERT_TRUE(strip.loaded);
  StreamLog& log = strip.log;
  const Sprite& s = strip.bank.get("strip");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    TextureCache cache(renderer, log);
    cache.setScale(0.2);
    const TexturePiece* piece = cache.sprite(s, 0);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->textureWidth, 2 * (20 + 2));  // a tenth, each frame between its edges
    EXPECT_EQ(piece->textureHeight, 10);
    int settled = 0;
    std::vector<const Sprite*> stale;
    for (int f = 0; f < 60; ++f) {
      if (cache.setScale(f < 10 ? 0.2 + f * 0.02 : 0.4)) {
        ++settled;
        cache.spritesNotAt(0.4, stale);
      }
      cache.endFrame();
    }
    EXPECT_EQ(settled, 1);
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_EQ(stale[0], &s);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// An image made again (as on a resize) is mirrored afresh, never from the
// copy of a texture let go before, even one whose place the new one took.
TEST(TextureCacheTest, AMirroredCopyFollowsItsTextureWhenMadeAgain) {
  Sprite s;
  s.name = "dot";
  s.width = 4;
  s.height = 1;
  StreamLog log;
  log.quiet = true;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    TextureCache cache(renderer, log);
    for (std::uint8_t red : {255, 160, 90, 40}) {  // a red texel leftmost
      PreparedPiece piece;
      piece.texels.width = 4;
      piece.texels.height = 1;
      piece.texels.rgba = {red, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
      piece.width = 4;
      piece.opaque = true;
      cache.adoptSprite(s, 1, {piece});
      SDL_Texture* mirrored = cache.mirrored(cache.sprite(s, 0)->texture);
      ASSERT_NE(mirrored, nullptr) << SDL_GetError();
      SDL_SetTextureBlendMode(mirrored, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer, mirrored, nullptr, nullptr);
      SDL_RenderFlush(renderer);
      const auto* p = static_cast<const Uint8*>(surface->pixels);
      EXPECT_EQ(p[3 * 4], red) << "rightmost, mirrored";
      EXPECT_EQ(p[0], 0) << "leftmost, mirrored";
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace bf
