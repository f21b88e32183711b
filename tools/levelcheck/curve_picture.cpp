/*
 * Plots a table of level results as two stacked panels in an in-memory RGB buffer, then saves it
 * as a PNG. The entry point at the bottom sizes the canvas from the number of rows and draws
 * bands, guides and curves in that order, because each pixel written replaces what was there. The
 * panel type holds only geometry: it turns a level index and a 0..1 fraction into pixel positions,
 * and the canvas does the drawing and clipping.
 */
#include "tools/levelcheck/curve_picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wextra"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace bf {

namespace {

struct Colour {
  std::uint8_t r, g, b;
};

constexpr Colour kPaper{250, 250, 246};
constexpr Colour kBand{232, 236, 242};
constexpr Colour kGuide{200, 204, 210};
constexpr Colour kStrongGuide{150, 120, 120};
constexpr Colour kInk{40, 40, 48};
constexpr Colour kWinColour{40, 120, 200};
constexpr Colour kTimeColour{210, 100, 30};

constexpr int kLevelWidth = 14;
constexpr int kLeft = 40, kRight = 16;
constexpr int kPanelHeight = 200, kTop = 16, kGap = 40, kBottom = 40;
// The full height of the time panel, at 60 frames a second: 18000 frames, so a median of 10800
// sits at 0.6.
constexpr long kMaxFrames = 5 * 60 * 60;  // 5 minutes

// Digits 0-9 as 3 x 5 pixel glyphs, a row of three bits each, top row first.
constexpr std::array<std::array<int, 5>, 10> kDigits{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

class Picture {
 public:
  Picture(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height) * 3) {
    fill(0, 0, width, height, kPaper);
  }

  void set(int x, int y, Colour c) {
    // Clipping happens here alone, so the shapes built on this may run over the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto* p = &pixels_[static_cast<std::size_t>(y * width_ + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
  }
  // x1 and y1 are excluded, so neighbouring bands meet without sharing a column.
  void fill(int x0, int y0, int x1, int y1, Colour c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) set(x, y, c);
  }
  // A line two pixels thick.
  void line(double x0, double y0, double x1, double y1, Colour c) {
    // The longer axis sets the step count, so successive points are at most a pixel apart and the
    // line has no holes. The + 1 keeps the division below from being by zero when both ends
    // coincide.
    const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const int x = static_cast<int>(std::lround(x0 + t * (x1 - x0)));
      const int y = static_cast<int>(std::lround(y0 + t * (y1 - y0)));
      fill(x, y, x + 2, y + 2, c);
    }
  }
  // A number in the digit glyphs, scale 2, its top-left corner at (x, y).
  void number(int x, int y, int value, Colour c) {
    // The value must not be negative: each character is used directly as an index into the digit
    // table.
    const std::string text = std::to_string(value);
    for (const char ch : text) {
      const auto& glyph = kDigits[static_cast<std::size_t>(ch - '0')];
      // Bit 2 is the left column, so a row of 6 (binary 110) lights the left and middle cells.
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if ((glyph[static_cast<std::size_t>(row)] >> (2 - col) & 1) != 0)
            fill(x + 2 * col, y + 2 * row, x + 2 * col + 2, y + 2 * row + 2, c);
      // Six pixels of glyph and two of space; "100" drawn from x = 4 ends before x = 26, inside
      // the left margin.
      x += 8;
    }
  }
  bool save(const std::string& path) const {
    return stbi_write_png(path.c_str(), width_, height_, 3, pixels_.data(), width_ * 3) != 0;
  }

 private:
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

// One panel: world bands, guides with their labels, and the curve.
struct Panel {
  int top;
  int levels;
  int levelsPerWorld;

  int left(int i) const { return kLeft + i * kLevelWidth; }
  double centre(int i) const { return left(i) + kLevelWidth / 2.0; }
  // Picture rows count downwards, so fraction 1 is the panel's top and 0 its bottom.
  double yFor(double fraction) const { return top + kPanelHeight * (1 - fraction); }

  void frame(Picture& p, int firstLevel) const {
    // Levels count from 1, and every second world is shaded: with 10 levels per world, level 11
    // gives 10 / 10 = 1, which is odd.
    for (int i = 0; i < levels; ++i)
      if ((firstLevel + i - 1) / levelsPerWorld % 2 == 1)
        p.fill(left(i), top, left(i + 1), top + kPanelHeight, kBand);
  }
  void guide(Picture& p, double fraction, int label, Colour c) const {
    const int y = static_cast<int>(std::lround(yFor(fraction)));
    p.fill(kLeft, y, left(levels), y + 1, c);
    p.number(4, y - 5, label, kInk);
  }
  template <class Value>  // Value(i) -> fraction of the panel's height, or < 0 for none
  void curve(Picture& p, const Value& value, Colour c) const {
    // A negative lastX means there is no point to join to; real centres start at 47.
    double lastX = -1, lastY = -1;
    for (int i = 0; i < levels; ++i) {
      const double v = value(i);
      // A missing value breaks the line, so its neighbours aren't joined across the gap.
      if (v < 0) {
        lastX = -1;
        continue;
      }
      const double x = centre(i), y = yFor(std::min(1.0, v));
      if (lastX >= 0) p.line(lastX, lastY, x, y, c);
      // The 5 x 5 marker keeps a level visible even with gaps on both sides.
      p.fill(static_cast<int>(x) - 2, static_cast<int>(y) - 2, static_cast<int>(x) + 3,
             static_cast<int>(y) + 3, c);
      lastX = x;
      lastY = y;
    }
  }
};

}  // namespace

bool writeCurvePicture(const std::string& path, const std::vector<LevelRow>& rows,
                       int levelsPerWorld) {
  if (rows.empty()) return false;
  const int levels = static_cast<int>(rows.size());
  const int width = kLeft + levels * kLevelWidth + kRight;
  const int height = kTop + 2 * kPanelHeight + kGap + kBottom;
  Picture picture(width, height);
  const Panel wins{kTop, levels, levelsPerWorld};
  const Panel times{kTop + kPanelHeight + kGap, levels, levelsPerWorld};
  // Bands and world numbers count up from this first level, so the rows must be in order with no
  // level skipped.
  const int firstLevel = rows.front().level;
  for (const Panel* panel : {&wins, &times}) panel->frame(picture, firstLevel);
  for (int pct = 0; pct <= 100; pct += 25) wins.guide(picture, pct / 100.0, pct, kGuide);
  for (int minutes = 0; minutes <= 5; ++minutes)
    times.guide(picture, minutes * 3600.0 / kMaxFrames, minutes,
                minutes == 3 ? kStrongGuide : kGuide);
  wins.curve(
      picture, [&](int i) { return rows[static_cast<std::size_t>(i)].casualRate() / 100; },
      kWinColour);
  times.curve(
      picture,
      [&](int i) {
        // A negative median stands for no value and is passed on as a gap.
        const long f = rows[static_cast<std::size_t>(i)].casualMedianFrames;
        return f < 0 ? -1.0 : static_cast<double>(f) / kMaxFrames;
      },
      kTimeColour);
  // World numbers under the middle of their bands.
  for (int i = 0; i < levels; ++i) {
    const int level = firstLevel + i;
    // True once per world, at its middle level: with 10 per world, level 16 gives 15 % 10 = 5 and
    // is labelled 15 / 10 + 1 = 2. A last world cut off before its middle gets no number.
    if ((level - 1) % levelsPerWorld == levelsPerWorld / 2)
      picture.number(wins.left(i) - 4, height - kBottom + 14, (level - 1) / levelsPerWorld + 1,
                     kInk);
  }
  return picture.save(path);
}

}  // namespace bf
