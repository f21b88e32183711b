// The outlined texts as they show: drawn over a grey ground through the
// recording canvas and the headless raster (which the reference pictures
// come from), each beside the same text drawn plain. An outlined text must
// read as the plain one (its face unchanged on top) inside a dark ring as
// wide as the outline asks, and nothing beyond it.
#include "ui/text_outline.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "platform/common/stream_log.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/headless/software_raster.hpp"

namespace bf {
namespace {

constexpr int kGround = makeColour(128, 128, 128);
constexpr int kAt = 400;  // the texts' anchor, x and y, in the 960x1600 picture
// The part of the picture the texts and their rings fall in.
constexpr int kLeft = 150, kTop = 150, kRight = 750, kBottom = 650;
constexpr int kReach = 10;  // pixels beyond a text's ink looked at

class TextOutlineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    StreamLog log;
    log.quiet = true;
    fonts_ = new FontBank;
    ASSERT_TRUE(fonts_->load(std::string(BRICKFALL_TEST_ASSETS) + "/fonts/game.ttf", log));
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }

  // The picture of `draw` over the grey ground, the font and alignment set.
  static Image drawn(const std::function<void(Canvas&)>& draw, HAlign halign = HAlign::Center) {
    RecordingCanvas canvas;
    canvas.rect(0, 0, Canvas::kWidth, Canvas::kHeight, false, kGround, 1);
    canvas.state().font = FontId::font36;
    canvas.state().halign = halign;
    canvas.state().valign = VAlign::Middle;
    draw(canvas);
    return rasterize(canvas.calls(), *fonts_);
  }

  static FontBank* fonts_;
};

FontBank* TextOutlineTest::fonts_ = nullptr;

const std::uint8_t* pixel(const Image& image, int x, int y) {
  return &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

int levelsApart(const std::uint8_t* a, const std::uint8_t* b) {
  int most = 0;
  for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
  return most;
}

int levelsFromGround(const Image& image, int x, int y) {
  const std::uint8_t ground[3] = {128, 128, 128};
  return levelsApart(pixel(image, x, y), ground);
}

// Where the plain text put any ink at all.
bool inked(const Image& plain, int x, int y) {
  return levelsFromGround(plain, x, y) > 8;
}

struct Box {
  int left, top, right, bottom;
};

// The plain text's ink, and kReach pixels around it.
Box around(const Image& plain) {
  Box b{kRight, kBottom, kLeft, kTop};
  for (int y = kTop; y < kBottom; ++y)
    for (int x = kLeft; x < kRight; ++x)
      if (inked(plain, x, y))
        b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1),
             std::max(b.bottom, y + 1)};
  return {b.left - kReach, b.top - kReach, b.right + kReach, b.bottom + kReach};
}

// How far (in pixels, up to `most`) the pixel is from the plain text's ink.
double distanceToInk(const Image& plain, int x, int y, int most) {
  double best = most + 1;
  for (int v = y - most; v <= y + most; ++v)
    for (int u = x - most; u <= x + most; ++u)
      if (inked(plain, u, v)) best = std::min(best, std::hypot(u - x, v - y));
  return best;
}

struct RingFigures {
  double faceKept = 0;    // share of the plain text's full ink shown the same
  double ringDark = 0;    // share of the pixels near the ink that are dark
  double beyondKept = 0;  // share of a band past the ring left as the ground
  int inkPixels = 0;
};

// `solid` marks the plain text's fully inked pixels: those of its white
// copy that are white.
RingFigures measureRing(const Image& outlined, const Image& plain, const Image& solid,
                        double outline) {
  RingFigures f;
  int face = 0, ring = 0, ringDark = 0, beyond = 0, beyondKept = 0;
  const int reach = static_cast<int>(std::ceil(outline)) + 3;
  const Box box = around(plain);
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      if (inked(plain, x, y)) {
        ++f.inkPixels;
        if (pixel(solid, x, y)[0] >= 250) {
          ++face;
          f.faceKept += levelsApart(pixel(outlined, x, y), pixel(plain, x, y)) <= 8;
        }
        continue;
      }
      const double d = distanceToInk(plain, x, y, reach);
      if (d <= 0.8 * outline) {
        ++ring;
        ringDark += levelsFromGround(outlined, x, y) >= 80 && pixel(outlined, x, y)[0] < 60;
      } else if (d > outline + 1.5 && d <= reach) {
        ++beyond;
        beyondKept += levelsFromGround(outlined, x, y) <= 4;
      }
    }
  f.faceKept = face ? f.faceKept / face : 0;
  f.ringDark = ring ? static_cast<double>(ringDark) / ring : 0;
  f.beyondKept = beyond ? static_cast<double>(beyondKept) / beyond : 0;
  return f;
}

// Every variant, thin and thick, upright and turned, one line and two.
TEST_F(TextOutlineTest, ReadsAsThePlainTextInsideADarkRingOfTheOutlinesWidth) {
  struct Case {
    const char* what;
    std::string text;
    double outline;
    double angle;  // the turned variant's
    bool shaded;   // top yellow to bottom orange, else white
    HAlign halign;
  };
  const Case cases[] = {
      {"plain", "Hi there", 2, 0, false, HAlign::Center},
      {"thick", "Hi there", 6, 0, false, HAlign::Center},
      {"two lines", "Game#Over", 3, 0, false, HAlign::Left},
      {"shaded", "Score 120", 3, 0, true, HAlign::Center},
      {"turned", "Level   3", 2, 90, true, HAlign::Right},
  };
  for (const Case& c : cases) {
    const int top = c.shaded ? kYellow : kWhite, foot = c.shaded ? kOrange : kWhite;
    auto plainText = [&](int from, int to) {
      return [&, from, to](Canvas& canvas) {
        canvas.drawTextColour(kAt, kAt, c.text, from, from, to, to, 1, c.angle);
      };
    };
    const Image plain = drawn(plainText(top, foot), c.halign);
    const Image solid = drawn(plainText(kWhite, kWhite), c.halign);
    const Image outlined = drawn(
        [&](Canvas& canvas) {
          if (c.angle != 0)
            draw_text_outline_grad2(canvas, kAt, kAt, c.outline, c.angle, top, foot, c.text);
          else if (c.shaded)
            draw_text_outline_grad(canvas, kAt, kAt, c.outline, top, foot, c.text);
          else
            draw_text_outline(canvas, kAt, kAt, c.outline, c.text);
        },
        c.halign);
    const RingFigures f = measureRing(outlined, plain, solid, c.outline);
    ASSERT_GT(f.inkPixels, 500) << c.what << ": the text drew no ink";
    EXPECT_GE(f.faceKept, 0.99) << c.what << ": the face is not shown as the plain text";
    EXPECT_GE(f.ringDark, 0.95) << c.what << ": the ring is not dark around the text";
    EXPECT_GE(f.beyondKept, 0.99) << c.what << ": the ring reaches past the outline";
  }
}

// The canvas's alpha fades the whole of a plain outlined text; the shaded
// variants keep their face opaque and fade only the ring. Either leaves the
// canvas's colour and alpha as they were.
TEST_F(TextOutlineTest, AlphaFadesThePlainVariantWholeAndTheShadedOnesRingOnly) {
  auto outlined = [&](bool shaded, double alpha) {
    return drawn([&](Canvas& canvas) {
      canvas.state().colour = kWhite;
      canvas.state().alpha = alpha;
      if (shaded)
        draw_text_outline_grad(canvas, kAt, kAt, 3, kYellow, kOrange, "Score");
      else
        draw_text_outline(canvas, kAt, kAt, 3, "Score");
      EXPECT_EQ(canvas.state().colour, kWhite);
      EXPECT_EQ(canvas.state().alpha, alpha);
    });
  };
  const Image solid = drawn([](Canvas& canvas) { canvas.drawText(kAt, kAt, "Score"); });
  // How far the face's pixels lie from the plain white face, and those of the
  // ring's outer band (2 to 3 pixels out, where fewer of its copies overlap)
  // from the ground, on average.
  auto standOut = [&](const Image& image) {
    double face = 0, ring = 0;
    int faces = 0, rings = 0;
    const Box box = around(solid);
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) {
        if (pixel(solid, x, y)[0] >= 250) {
          face += levelsApart(pixel(image, x, y), pixel(solid, x, y));
          ++faces;
        } else if (const double d = distanceToInk(solid, x, y, 4); d >= 2 && d <= 3) {
          ring += levelsFromGround(image, x, y);
          ++rings;
        }
      }
    return std::pair{face / faces, ring / rings};
  };
  for (bool shaded : {false, true}) {
    const auto [faceOff, ringFull] = standOut(outlined(shaded, 1));
    const auto [fadedFaceOff, ringFaded] = standOut(outlined(shaded, 0.5));
    EXPECT_LT(ringFaded, 0.85 * ringFull) << (shaded ? "shaded" : "plain") << ": the ring";
    if (shaded) {
      EXPECT_NEAR(fadedFaceOff, faceOff, 2) << "the shaded face faded";
    } else {
      EXPECT_GT(fadedFaceOff, faceOff + 40) << "the plain face did not fade";
    }
  }
}

}  // namespace
}  // namespace bf
