// The look on every renderer: the title and play, drawn by the game's SDL
// canvas in windows of the desktop's and two phones' sizes (480x800,
// 390x844, 720x1280), on SDL's software renderer and on its GL one, show in
// the play area what the headless picture shows (the software raster the
// reference pictures come from), brought to the window's scale by
// averaging. The tolerance: at most 1.5 % of the play area's pixels, either
// way, have no pixel within a pixel of them in the other picture that
// matches them within 48 levels in every channel. The rasters may set an
// edge a pixel apart, or a hairline a shade apart; a shape lost, added or
// moved shows. And the bars of small letters, which the window's own
// sampling of a glyph's texels can lose while the picture as a whole looks
// alike, are checked one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/font.hpp"
#include "engine/image.hpp"
#include "platform/common/stream_log.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/headless/software_raster.hpp"
#include "platform/sdl/render/geometry.hpp"
#include "platform/sdl/render/sdl_canvas.hpp"
#include "shell/screens.hpp"
#include "tests/platform_sdl/test_window.hpp"
#include "tests/play/play_scene.hpp"
#include "tests/support/game_fixture.hpp"

namespace bf {
namespace {

using test::TestRenderer;
using test::TestWindow;

constexpr double kMostDiffering = 0.015;
constexpr int kLevels = 48;

struct WindowSize {
  int width, height;
};
constexpr WindowSize kSizes[] = {{480, 800}, {390, 844}, {720, 1280}};

// The 960x1600 picture brought down to `width` x `height`, each pixel the
// mean of the picture's area it covers.
Image scaledTo(const Image& full, int width, int height) {
  const double sx = static_cast<double>(full.width) / width;
  const double sy = static_cast<double>(full.height) / height;
  // Across first, then down; each source column or row weighed by how much
  // of it the pixel covers.
  auto weights = [](double from, double to, int& first, int& last) {
    first = static_cast<int>(std::floor(from));
    last = static_cast<int>(std::ceil(to));
  };
  std::vector<double> across(static_cast<std::size_t>(width) * full.height * 4, 0);
  for (int x = 0; x < width; ++x) {
    int a = 0, b = 0;
    weights(x * sx, (x + 1) * sx, a, b);
    for (int y = 0; y < full.height; ++y)
      for (int u = a; u < b && u < full.width; ++u) {
        const double w = std::min<double>(u + 1, (x + 1) * sx) - std::max<double>(u, x * sx);
        for (int c = 0; c < 4; ++c)
          across[(static_cast<std::size_t>(y) * width + x) * 4 + c] +=
              w / sx * full.rgba[(static_cast<std::size_t>(y) * full.width + u) * 4 + c];
      }
  }
  Image out;
  out.width = width;
  out.height = height;
  out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  for (int y = 0; y < height; ++y) {
    int a = 0, b = 0;
    weights(y * sy, (y + 1) * sy, a, b);
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 4; ++c) {
        double sum = 0;
        for (int v = a; v < b && v < full.height; ++v) {
          const double w = std::min<double>(v + 1, (y + 1) * sy) - std::max<double>(v, y * sy);
          sum += w / sy * across[(static_cast<std::size_t>(v) * width + x) * 4 + c];
        }
        out.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c] =
            static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
      }
  }
  return out;
}

// The play area of what the window shows.
Image playAreaOf(const TestWindow& window, const Letterbox& box) {
  const std::vector<std::uint8_t> shown = window.pixels();
  const SDL_Rect area = box.playArea();
  Image out;
  out.width = area.w;
  out.height = area.h;
  out.rgba.resize(static_cast<std::size_t>(area.w) * area.h * 4);
  for (int y = 0; y < area.h; ++y)
    std::copy_n(&shown[(static_cast<std::size_t>(area.y + y) * window.width() + area.x) * 4],
                area.w * 4, &out.rgba[static_cast<std::size_t>(y) * area.w * 4]);
  return out;
}

// Of the ink inside `r` (white on black), the share of the bounds' edge row
// (or column, `across`), the first or the `last`, that is ink too.
double barShare(const Image& img, const SDL_Rect& r, bool across, bool last) {
  auto ink = [&](int x, int y) {
    return img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4] > 96;
  };
  int x0 = r.x + r.w, y0 = r.y + r.h, x1 = r.x - 1, y1 = r.y - 1;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (ink(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < x0) return 0;
  int inked = 0, all = 0;
  if (across) {
    const int x = last ? x1 : x0;
    for (int y = y0; y <= y1; ++y, ++all) inked += ink(x, y);
  } else {
    const int y = last ? y1 : y0;
    for (int x = x0; x <= x1; ++x, ++all) inked += ink(x, y);
  }
  return static_cast<double>(inked) / all;
}

// The share of `a`'s pixels that no pixel of `b` at most a pixel away
// matches within kLevels in every channel: the two rasters may place an
// edge a pixel apart, but not lose or add a shape.
double shareUnmatched(const Image& a, const Image& b) {
  auto near = [&](std::size_t i, std::size_t j) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(a.rgba[i + c]) - int(b.rgba[j + c])) > kLevels) return false;
    return true;
  };
  std::size_t unmatched = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
      bool matched = false;
      for (int dy = -1; dy <= 1 && !matched; ++dy)
        for (int dx = -1; dx <= 1 && !matched; ++dx) {
          const int u = x + dx, v = y + dy;
          if (u >= 0 && v >= 0 && u < b.width && v < b.height)
            matched = near(i, (static_cast<std::size_t>(v) * b.width + u) * 4);
        }
      if (!matched) ++unmatched;
    }
  return static_cast<double>(unmatched) / (static_cast<double>(a.width) * a.height);
}

// The screen as it stands, drawn on every renderer at every size, against
// its headless picture.
void expectEveryRendererShows(HeadlessGame& game, const std::string& name) {
  const Image headless = rasterize(game.canvas().calls(), game.fonts());
  StreamLog log;
  log.quiet = true;
  for (TestRenderer kind : test::renderersToTest())
    for (const WindowSize& size : kSizes) {
      const std::string what = name + " on " + test::nameOf(kind) + " at " +
                               std::to_string(size.width) + "x" + std::to_string(size.height);
      TestWindow window(kind, size.width, size.height);
      ASSERT_NE(window.renderer(), nullptr) << what << ": " << window.problem();
      const Letterbox box = Letterbox::fit(size.width, size.height);
      Image shown;
      {
        SdlCanvas canvas(window.renderer(), game.fonts(), log);
        // Long enough for the images to be kept at the window's scale and
        // what holds still to be cached, as in play.
        for (int f = 0; f < 30; ++f) {
          game.runtime().draw(canvas);
          canvas.endFrame();
        }
        shown = playAreaOf(window, box);
      }
      const Image expected = scaledTo(headless, box.width, box.height);
      const double share =
          std::max(shareUnmatched(shown, expected), shareUnmatched(expected, shown));
      if (share > kMostDiffering) {
        const auto dir = std::filesystem::temp_directory_path();
        const std::string stem = "brickfall-" + name + "-" + test::nameOf(kind) + "-" +
                                 std::to_string(size.width) + "x" + std::to_string(size.height);
        savePng((dir / (stem + "-shown.png")).string(), shown);
        savePng((dir / (stem + "-headless.png")).string(), expected);
        ADD_FAILURE() << what << ": " << share * 100 << "% of the play area differs; see "
                      << (dir / (stem + "-shown.png"));
      }
    }
}

TEST(RenderersLook, TitleScreen) {
  test::GameFixture fixture;
  fixture.startAt(kRoomIntro);
  fixture.game().run(60);
  expectEveryRendererShows(fixture.game(), "title");
}

TEST(RenderersLook, PlayWithTheHud) {
  test::PlayScene scene(
      {test::brickRecord(80, 246, 0, kRed), test::brickRecord(240, 246, 1, kYellow),
       test::brickRecord(400, 246, 2, 0), test::brickRecord(560, 246, 0, kCyan),
       test::brickRecord(160, 346, 1, kOrange, "LR")},
      3);
  test::changeRecord(scene.controller(),
                     [&](PlayRecord& r) { r.gamescore = r.gamecurrscore = 123450; });
  scene.game().run(20);
  expectEveryRendererShows(scene.game(), "play");
}

// The bars of the display's letters, drawn small, upright and turned as the
// side label is, on every renderer at every size: the foot of an L and of an
// E, the top of a T and of an E, where the headless picture has each as a
// full row of ink along the letter, so has the window (a glyph whose texels
// are read a row off loses its edge row: the side label's "Level" read
// "l evel" at 390x844).
TEST(RenderersLook, SmallLettersKeepTheirBars) {
  StreamLog log;
  log.quiet = true;
  FontBank fonts;
  ASSERT_TRUE(fonts.load(std::string(BRICKFALL_TEST_ASSETS) + "/fonts/game.ttf", log));
  struct Bar {
    char letter;
    bool top;  // or the foot
  };
  const Bar bars[] = {{'L', false}, {'E', false}, {'E', true}, {'T', true}};
  constexpr double kCell = 100;  // logical units a letter's square
  for (FontId font : {FontId::font18pt, FontId::font24, FontId::font36})
    for (double angle : {0.0, 90.0}) {
      auto draw = [&](Canvas& c) {
        c.beginFrame();
        for (std::size_t i = 0; i < std::size(bars); ++i) {
          const std::string one(1, bars[i].letter);
          c.text({font, one, 50 + static_cast<double>(i) * kCell, 50, HAlign::Center,
                  VAlign::Middle, angle});
          // And shaded top to bottom, as the side label is.
          c.text({font, one, 50 + static_cast<double>(i) * kCell, 50 + kCell, HAlign::Center,
                  VAlign::Middle, angle, 1,
                  std::array<int, 4>{kWhite, kWhite, 0xe0e0e0, 0xe0e0e0}});
        }
      };
      RecordingCanvas recorded;
      draw(recorded);
      const Image headless = rasterize(recorded.calls(), fonts);
      for (TestRenderer kind : test::renderersToTest())
        for (const WindowSize& size : kSizes) {
          TestWindow window(kind, size.width, size.height);
          ASSERT_NE(window.renderer(), nullptr) << window.problem();
          const Letterbox box = Letterbox::fit(size.width, size.height);
          Image shown;
          {
            SdlCanvas canvas(window.renderer(), fonts, log);
            for (int f = 0; f < 30; ++f) {
              draw(canvas);
              canvas.endFrame();
            }
            shown = playAreaOf(window, box);
          }
          const Image expected = scaledTo(headless, box.width, box.height);
          for (std::size_t n = 0; n < 2 * std::size(bars); ++n) {
            const std::size_t i = n % std::size(bars);
            const SDL_Rect cell{static_cast<int>(i * kCell * box.scale),
                                static_cast<int>(n / std::size(bars) * kCell * box.scale),
                                static_cast<int>(kCell * box.scale),
                                static_cast<int>(kCell * box.scale)};
            // Turned a quarter, the letter's top faces left.
            const double share = barShare(shown, cell, angle != 0, !bars[i].top);
            if (barShare(expected, cell, angle != 0, !bars[i].top) < 0.6) continue;  // nor there
            EXPECT_GE(share, 0.6) << "'" << bars[i].letter << "' " << (bars[i].top ? "top" : "foot")
                                  << (n >= std::size(bars) ? " shaded" : "") << " in font "
                                  << static_cast<int>(font) << " turned " << angle << " on "
                                  << test::nameOf(kind) << " at " << size.width << "x"
                                  << size.height;
          }
        }
    }
}

}  // namespace
}  // namespace bf
