/*
 * Brings two pictures to a common size and measures how far they differ, once by pixels that find
 * no counterpart nearby and once by the mean colour of overlapping squares. matchPictures drives
 * the chain: scaledTo for both pictures, unmatched in each direction, then a summedArea table for
 * each, from which a square's mean takes four lookups. Alpha is resampled with the rest but takes
 * no part in either measure.
 */
#include "tests/visual/picture_match.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bf::test {

namespace {

std::size_t at(const Image& image, int x, int y) {
  return (static_cast<std::size_t>(y) * image.width + x) * 4;
}

// Which of `a`'s pixels no pixel of `b` at most a pixel away matches.
std::vector<bool> unmatched(const Image& a, const Image& b) {
  // The limit is inclusive: channels 48 levels apart still match, 49 apart do not.
  auto near = [&](std::size_t i, std::size_t j) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(a.rgba[i + c]) - int(b.rgba[j + c])) > kChannelLevels) return false;
    return true;
  };
  std::vector<bool> out(static_cast<std::size_t>(a.width) * a.height);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      // The search window is clipped to b, so a corner pixel has at most four candidates instead
      // of nine.
      bool matched = false;
      for (int v = std::max(0, y - 1); v <= std::min(b.height - 1, y + 1) && !matched; ++v)
        for (int u = std::max(0, x - 1); u <= std::min(b.width - 1, x + 1) && !matched; ++u)
          matched = near(at(a, x, y), at(b, u, v));
      out[static_cast<std::size_t>(y) * a.width + x] = !matched;
    }
  return out;
}

// Sums of each channel over the rectangle from the origin to every pixel
// (one row and column more), for the squares' means.
std::vector<double> summedArea(const Image& image) {
  const int w = image.width + 1;
  std::vector<double> sums(static_cast<std::size_t>(w) * (image.height + 1) * 3, 0);
  // Row 0 and column 0 stay zero, so the borders need no special case. Each entry is the pixel
  // plus the sums to its left and above, less the overlap counted twice: for 1 2 over 3 4 the last
  // entry is 4 + 4 + 3 - 1 = 10.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      for (int c = 0; c < 3; ++c)
        sums[((static_cast<std::size_t>(y) + 1) * w + x + 1) * 3 + c] =
            image.rgba[at(image, x, y) + c] +
            sums[((static_cast<std::size_t>(y) + 1) * w + x) * 3 + c] +
            sums[(static_cast<std::size_t>(y) * w + x + 1) * 3 + c] -
            sums[(static_cast<std::size_t>(y) * w + x) * 3 + c];
  return sums;
}

}  // namespace

std::string PictureMatch::describe() const {
  char text[200];
  std::snprintf(text, sizeof text,
                "at %dx%d %.2f%% of the pixels differ (at most %.1f%%); the %dx%d square at "
                "(%d, %d) differs by %.1f levels (at most %.0f)",
                width, height, differing * 100, kMostDiffering * 100, kSquare, kSquare, squareX,
                squareY, worstSquare, kSquareLevels);
  return text;
}

Image scaledTo(const Image& full, int width, int height) {
  if (full.width == width && full.height == height) return full;
  // Source pixels per output pixel. From 3 columns to 2 this is 1.5: output 0 takes column 0 with
  // weight 1/1.5 and half of column 1 with 0.5/1.5.
  const double sx = static_cast<double>(full.width) / width;
  const double sy = static_cast<double>(full.height) / height;
  // Across first, then down; each source column or row weighed by how much
  // of it the pixel covers.
  std::vector<double> across(static_cast<std::size_t>(width) * full.height * 4, 0);
  for (int x = 0; x < width; ++x) {
    const int first = static_cast<int>(std::floor(x * sx));
    // Rounding in the product could lift the ceiling past the last column, hence the cap.
    const int last = std::min(full.width, static_cast<int>(std::ceil((x + 1) * sx)));
    for (int y = 0; y < full.height; ++y)
      for (int u = first; u < last; ++u) {
        const double w = std::min<double>(u + 1, (x + 1) * sx) - std::max<double>(u, x * sx);
        for (int c = 0; c < 4; ++c)
          across[(static_cast<std::size_t>(y) * width + x) * 4 + c] +=
              w / sx * full.rgba[at(full, u, y) + c];
      }
  }
  Image out;
  out.width = width;
  out.height = height;
  out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  for (int y = 0; y < height; ++y) {
    const int first = static_cast<int>(std::floor(y * sy));
    const int last = std::min(full.height, static_cast<int>(std::ceil((y + 1) * sy)));
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 4; ++c) {
        // The first pass is kept in doubles, so values are rounded to bytes only once, here at the
        // end.
        double sum = 0;
        for (int v = first; v < last; ++v) {
          const double w = std::min<double>(v + 1, (y + 1) * sy) - std::max<double>(v, y * sy);
          sum += w / sy * across[(static_cast<std::size_t>(v) * width + x) * 4 + c];
        }
        out.rgba[at(out, x, y) + c] =
            static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
      }
  }
  return out;
}

PictureMatch matchPictures(const Image& shownPicture, const Image& referencePicture) {
  PictureMatch m;
  // The minimum is taken per axis: 100x300 against 200x200 compares at 100x200, so neither picture
  // is enlarged.
  m.width = std::min(shownPicture.width, referencePicture.width);
  m.height = std::min(shownPicture.height, referencePicture.height);
  const Image shown = scaledTo(shownPicture, m.width, m.height);
  const Image reference = scaledTo(referencePicture, m.width, m.height);

  // One direction finds what the shown picture lacks, the other what it has too much of.
  const std::vector<bool> lost = unmatched(reference, shown), added = unmatched(shown, reference);
  std::size_t differing = 0;
  // A pixel that fails both ways counts once, so the share stays within 1.
  for (std::size_t i = 0; i < lost.size(); ++i) differing += lost[i] || added[i];
  // With an empty picture this is 0/0, a NaN, which fails the comparison in alike().
  m.differing = static_cast<double>(differing) / static_cast<double>(lost.size());

  const std::vector<double> a = summedArea(shown), b = summedArea(reference);
  // Must equal the row stride summedArea uses.
  const int w = m.width + 1;
  auto mean = [&](const std::vector<double>& sums, int x, int y, int c) {
    auto s = [&](int u, int v) { return sums[(static_cast<std::size_t>(v) * w + u) * 3 + c]; };
    return (s(x + kSquare, y + kSquare) - s(x, y + kSquare) - s(x + kSquare, y) + s(x, y)) /
           (kSquare * kSquare);
  };
  // Only whole squares are taken; a picture under 16 pixels in either direction has none and
  // leaves worstSquare at 0.
  for (int y = 0; y + kSquare <= m.height; y += kSquareStep)
    for (int x = 0; x + kSquare <= m.width; x += kSquareStep)
      for (int c = 0; c < 3; ++c) {
        const double d = std::abs(mean(a, x, y, c) - mean(b, x, y, c));
        // Channels are judged singly, not summed, and a tie keeps the first square found.
        if (d > m.worstSquare) {
          m.worstSquare = d;
          m.squareX = x;
          m.squareY = y;
        }
      }
  return m;
}

}  // namespace bf::test
