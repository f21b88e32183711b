// The look on every renderer: the title and play, drawn by the game's SDL
// canvas in windows of the desktop's and two phones' sizes (480x800,
// 390x844, 720x1280), on SDL's software renderer and on its GL one, show in
// the play area what the headless reference pictures (tests/visual/reference,
// kept by look_test) show, within the tolerance of picture_match.hpp; that
// tolerance is shown to catch a word cut short and a backdrop layer left
// out. And the bars of small letters, which the window's own sampling of a
// glyph's texels can lose while the picture as a whole looks alike, are
// checked one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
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
#include "tests/visual/picture_match.hpp"
#include "tests/visual/showcase.hpp"

namespace bf {
namespace {

using test::matchPictures;
using test::scaledTo;
using test::TestRenderer;
using test::TestWindow;

struct WindowSize {
  int width, height;
};
constexpr WindowSize kSizes[] = {{480, 800}, {390, 844}, {720, 1280}};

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

const std::filesystem::path kReferences =
    std::filesystem::path(BRICKFALL_TEST_SOURCE_DIR) / "tests/visual/reference";

// The play area of a window of that size on that renderer, after the
// screen has been drawn into it long enough for the images to be kept at
// the window's scale and what holds still to be cached, as in play.
Image drawnInWindow(TestRenderer kind, const WindowSize& size, const FontBank& fonts,
                    const std::function<void(Canvas&)>& draw) {
  StreamLog log;
  log.quiet = true;
  TestWindow window(kind, size.width, size.height);
  if (window.renderer() == nullptr) {
    ADD_FAILURE() << test::nameOf(kind) << ": " << window.problem();
    return {};
  }
  SdlCanvas canvas(window.renderer(), fonts, log);
  for (int f = 0; f < 30; ++f) {
    draw(canvas);
    canvas.endFrame();
  }
  return playAreaOf(window, Letterbox::fit(size.width, size.height));
}

Image referencePicture(const std::string& name) {
  return loadPng((kReferences / (name + ".png")).string());
}

std::string describe(const std::string& scene, TestRenderer kind, const WindowSize& size) {
  return scene + " on " + test::nameOf(kind) + " at " + std::to_string(size.width) + "x" +
         std::to_string(size.height);
}

// The screen as it stands, drawn on every renderer at every size, against
// its reference picture.
void expectEveryRendererShows(HeadlessGame& game, const std::string& reference) {
  const Image expected = referencePicture(reference);
  ASSERT_FALSE(expected.empty()) << "no reference picture " << reference;
  for (TestRenderer kind : test::renderersToTest())
    for (const WindowSize& size : kSizes) {
      const Image shown =
          drawnInWindow(kind, size, game.fonts(), [&](Canvas& c) { game.runtime().draw(c); });
      if (shown.empty()) return;
      const test::PictureMatch match = matchPictures(shown, expected);
      if (!match.alike()) {
        const auto path = std::filesystem::temp_directory_path() /
                          ("brickfall-" + reference + "-" + test::nameOf(kind) + "-" +
                           std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
        savePng(path.string(), shown);
        ADD_FAILURE() << describe(reference, kind, size) << ": " << match.describe() << "; see "
                      << path;
      }
    }
}

// The scenes of the reference pictures the window is held to.
void showTitle(test::GameFixture& fixture) {  // title_open
  fixture.startAt(kRoomIntro);
  fixture.game().run(60);
}

std::unique_ptr<test::PlayScene> showServeHint() {  // serve_hint
  auto scene = std::make_unique<test::PlayScene>(test::showcaseBricks(), 3);
  scene->game().run(2);
  return scene;
}

TEST(RenderersLook, TitleScreen) {
  test::GameFixture fixture;
  showTitle(fixture);
  expectEveryRendererShows(fixture.game(), "title_open");
}

TEST(RenderersLook, PlayWithTheHud) {
  const auto scene = showServeHint();
  expectEveryRendererShows(scene->game(), "serve_hint");
}

// Draws what it is given but for one fault: a text's last word left out,
// or one of the backdrop's layers.
class FaultyCanvas : public Canvas {
 public:
  FaultyCanvas(Canvas& inner, std::string_view textCut, int layerLeftOut)
      : inner_(inner), textCut_(textCut), layerLeftOut_(layerLeftOut) {}
  void beginFrame() override {
    layers_ = 0;
    inner_.beginFrame();
  }
  void endFrame() override { inner_.endFrame(); }
  void background(const Sprite& image, double xoffset) override {
    if (layers_++ != layerLeftOut_) inner_.background(image, xoffset);
  }
  void image(const ImageDraw& d) override { inner_.image(d); }
  void imagePart(const ImagePartDraw& d) override { inner_.imagePart(d); }
  void text(const TextDraw& d) override {
    TextDraw cut = d;
    if (!textCut_.empty() && d.text.starts_with(textCut_))
      cut.text = d.text.substr(0, d.text.rfind(' '));
    inner_.text(cut);
  }
  void line(double x1, double y1, double x2, double y2, double width, int colour,
            double alpha) override {
    inner_.line(x1, y1, x2, y2, width, colour, alpha);
  }
  void rect(double x1, double y1, double x2, double y2, bool outline, int colour,
            double alpha) override {
    inner_.rect(x1, y1, x2, y2, outline, colour, alpha);
  }
  void setBlend(Blend blend) override { inner_.setBlend(blend); }
  Rect view() const override { return inner_.view(); }
  void setBeyondPlayArea(bool beyond) override { inner_.setBeyondPlayArea(beyond); }

 private:
  Canvas& inner_;
  std::string_view textCut_;
  int layerLeftOut_;
  int layers_ = 0;
};

// The tolerance is no blanket: a window that cuts a word short or leaves a
// layer out fails it, at the size where the rasters differ most.
TEST(RenderersLook, ToleranceCatchesACutWordAndAMissingLayer) {
  test::GameFixture title;
  showTitle(title);
  const auto play = showServeHint();
  struct Fault {
    const char* what;
    HeadlessGame& game;
    const char* reference;
    std::string_view textCut;  // the text whose last word is left out
    int layerLeftOut;          // or -1
  };
  const Fault faults[] = {
      {"the title's page number left out", title.game(), "title_open", "World", -1},
      {"the hint's last word left out", play->game(), "serve_hint", "Move the mouse", -1},
      {"the title's third backdrop layer left out", title.game(), "title_open", "", 2},
      {"play's fourth backdrop layer left out", play->game(), "serve_hint", "", 3},
  };
  const WindowSize size{390, 844};
  for (const Fault& fault : faults)
    for (TestRenderer kind : test::renderersToTest()) {
      const Image shown = drawnInWindow(kind, size, fault.game.fonts(), [&](Canvas& c) {
        FaultyCanvas faulty(c, fault.textCut, fault.layerLeftOut);
        fault.game.runtime().draw(faulty);
      });
      EXPECT_FALSE(matchPictures(shown, referencePicture(fault.reference)).alike())
          << fault.what << " passes on " << describe(fault.reference, kind, size);
    }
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
          const Letterbox box = Letterbox::fit(size.width, size.height);
          const Image shown = drawnInWindow(kind, size, fonts, draw);
          if (shown.empty()) return;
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
