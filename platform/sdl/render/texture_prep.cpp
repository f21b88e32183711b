/*
 * Turns decoded images into texels ready for upload, using only the CPU and plain memory. Strips
 * are cut into pieces no wider than a texture may be, trimmed of clear rows, bled at their edges
 * and resized frame by frame; layers are trimmed and resized whole; glyphs are shrunk and packed
 * into a new atlas. The row helpers are templates over a small row reader, so that one set of
 * loops serves both RGBA and palette images. Positions and opacity are reported in rows and
 * columns of the source image, whatever size the texels end up. Opacity flags are measured on the
 * texels before resizing, but a layer's column profile on those after it.
 */
#include "platform/sdl/render/texture_prep.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace bf {

// Pieces hold whole frames where they can, so that no frame is split between two textures. A strip
// 10000 wide of 10 frames with a limit of 4096 has frames 1000 wide, four to a piece: 4000. A
// single image, or a frame wider than the limit, is cut at the limit itself.
int stripPieceWidth(int imageWidth, int frames, int maxTextureWidth) {
  if (imageWidth <= maxTextureWidth) return imageWidth;
  const int frameWidth = frames > 0 ? imageWidth / frames : imageWidth;
  if (frames <= 1 || frameWidth <= 0 || frameWidth > maxTextureWidth) return maxTextureWidth;
  return (maxTextureWidth / frameWidth) * frameWidth;
}

namespace {

constexpr int kCutMargin = 2;        // transparent rows kept beside the cut
constexpr int kLeastRowsToCut = 16;  // fewer are not worth a cut

// The rows of an RGBA image as they are.
struct RgbaRows {
  // Held by reference, as in PaletteRows: the image must outlive the reader.
  const Image& image;
  int width() const { return image.width; }
  int height() const { return image.height; }
  const std::uint8_t* row(int y) const {
    return &image.rgba[static_cast<std::size_t>(y) * image.width * 4];
  }
};

// The rows of a palette's image as RGBA, made a row at a time: a row read
// stays until two others have been (a texel is filtered from a row and the
// one below it).
class PaletteRows {
 public:
  explicit PaletteRows(const IndexedImage& image) : image_(image) {
    for (Slot& s : slots_) s.rgba.resize(static_cast<std::size_t>(image.width) * 4);
  }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  // The slot handed out last is never the one overwritten, so a pointer from the call before stays
  // good through this one. Stepping down an image, the lower row of one pair becomes the upper row
  // of the next without being made again. The slots change under a const call, so one reader
  // cannot be shared between threads.
  const std::uint8_t* row(int y) const {
    if (slots_[last_].y != y) {
      last_ = 1 - last_;
      Slot& s = slots_[last_];
      if (s.y != y) {
        s.y = y;
        const std::uint8_t* index = &image_.index[static_cast<std::size_t>(y) * image_.width];
        for (int x = 0; x < image_.width; ++x)
          std::memcpy(&s.rgba[static_cast<std::size_t>(x) * 4], &image_.palette[index[x]], 4);
      }
    }
    return slots_[last_].rgba.data();
  }

 private:
  struct Slot {
    // No row yet; real rows start at 0, so the first one asked for is always made.
    int y = -1;
    std::vector<std::uint8_t> rgba;
  };
  const IndexedImage& image_;
  mutable std::array<Slot, 2> slots_;
  mutable int last_ = 0;
};

// The average colour of the visible texels around (x, y), if any.
bool neighbourColour(const Image& img, int x, int y, int xmin, int xmax, std::uint8_t out[3]) {
  int sum[3] = {0, 0, 0}, n = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx < xmin || nx >= xmax || ny < 0 || ny >= img.height) continue;
      const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(ny) * img.width + nx) * 4];
      if (p[3] == 0) continue;
      for (int c = 0; c < 3; ++c) sum[c] += p[c];
      ++n;
    }
  if (n == 0) return false;
  for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sum[c] / n);
  return true;
}

template <class Rows>
bool rowIsClear(const Rows& image, int y, int x0, int width) {
  const std::uint8_t* row = image.row(y) + static_cast<std::size_t>(x0) * 4;
  for (int x = 0; x < width; ++x)
    if (row[x * 4 + 3] != 0) return false;
  return true;
}

// With 100 rows of which 40 to 59 show something, a margin of 2 keeps 38 .. 62 and drops 76. With
// 30 rows showing 8 to 21 it would keep 6 .. 24 and save only 12, under the least worth cutting,
// so all 30 stay.
template <class Rows>
RowSpan rowsWorthKeepingOf(const Rows& image, int x0, int width, int margin) {
  const int height = image.height();
  int top = 0, bottom = height;
  while (top < bottom && rowIsClear(image, top, x0, width)) ++top;
  while (bottom > top && rowIsClear(image, bottom - 1, x0, width)) --bottom;
  if (top == bottom) return {0, height};  // nothing visible: left as it is
  top = std::max(0, top - margin);
  bottom = std::min(height, bottom + margin);
  if (height - (bottom - top) < kLeastRowsToCut) return {0, height};
  return {top, bottom};
}

}  // namespace

RowSpan rowsWorthKeeping(const Image& image, int x0, int width, int margin) {
  return rowsWorthKeepingOf(RgbaRows{image}, x0, width, margin);
}

// Gives clear texels beside visible ones a colour while their alpha stays 0, so that linear
// filtering across an edge does not mix in whatever colour the clear texels held. The result holds
// only the asked columns and rows, its first row being rows.top of the image.
Image bleedEdges(const Image& image, int x0, int width, RowSpan rows) {
  Image out;
  out.width = width;
  out.height = rows.bottom - rows.top;
  out.rgba.resize(static_cast<std::size_t>(width) * out.height * 4);
  for (int y = rows.top; y < rows.bottom; ++y) {
    const std::uint8_t* row = &image.rgba[(static_cast<std::size_t>(y) * image.width + x0) * 4];
    std::copy(row, row + static_cast<std::size_t>(width) * 4,
              &out.rgba[static_cast<std::size_t>(y - rows.top) * width * 4]);
  }
  // A row with nothing visible in it or beside it has nothing to bleed.
  std::vector<bool> clear(static_cast<std::size_t>(image.height) + 2, true);
  // Entry y + 1 stands for row y, so the rows just above and below the image have entries too and
  // count as clear. The rows either side of the kept span are tested as well, since
  // neighbourColour reads them.
  for (int y = std::max(0, rows.top - 1); y < std::min(image.height, rows.bottom + 1); ++y)
    clear[static_cast<std::size_t>(y) + 1] = rowIsClear(RgbaRows{image}, y, x0, width);
  for (int y = rows.top; y < rows.bottom; ++y) {
    const auto at = static_cast<std::size_t>(y) + 1;
    if (clear[at - 1] && clear[at] && clear[at + 1]) continue;
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y - rows.top) * width + x) * 4];
      // Neighbours are read from the source and not from the copy being changed, so colour spreads
      // exactly one texel and the order of the loop does not matter.
      if (p[3] == 0) neighbourColour(image, x0 + x, y, x0, x0 + width, p);
    }
  }
  return out;
}

namespace {

// For each new index along an axis, the old indices under it with their
// weights (the share of the new texel each covers).
struct Tap {
  int index;
  float weight;
};

// Shrinking 5 to 2 makes each step 2.5 wide: new index 0 takes old 0 and 1 at 0.4 each and old 2
// at 0.2, and new index 1 takes the other half of old 2 at 0.2, then 3 and 4 at 0.4. The weights
// of each new index add up to 1. `to` must be above zero.
std::vector<std::vector<Tap>> taps(int from, int to) {
  std::vector<std::vector<Tap>> out(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double lo = i * step, hi = (i + 1) * step;
    for (int j = static_cast<int>(lo); j < from && j < hi; ++j) {
      const double w = std::min<double>(hi, j + 1) - std::max<double>(lo, j);
      // Rounding in lo and hi can leave a sliver of an old texel that is not really covered; it is
      // dropped.
      if (w > 1e-9) out[static_cast<std::size_t>(i)].push_back({j, static_cast<float>(w / step)});
    }
  }
  return out;
}

template <class Rows>
Image shrunkOf(const Rows& image, RowSpan rows, int width, int height) {
  const int from = rows.bottom - rows.top;
  // Never larger than the source and never below one texel, so the size that comes back can differ
  // from the size asked for.
  width = std::clamp(width, 1, std::max(1, image.width()));
  height = std::clamp(height, 1, std::max(1, from));
  const auto across = taps(image.width(), width), down = taps(from, height);
  // One new row at a time, from the old rows under it, each first shrunk
  // across; colours weighted by their alpha, so that clear texels add none.
  std::vector<float> row(static_cast<std::size_t>(width) * 4), sum(row.size());
  Image out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (const Tap& down1 : down[static_cast<std::size_t>(y)]) {
      const std::uint8_t* src = image.row(rows.top + down1.index);
      std::fill(row.begin(), row.end(), 0.0f);
      for (int x = 0; x < width; ++x)
        for (const Tap& t : across[static_cast<std::size_t>(x)]) {
          const std::uint8_t* p = &src[static_cast<std::size_t>(t.index) * 4];
          // Sums hold colour times alpha, divided by the summed alpha at the end. An opaque red
          // texel averaged with a clear black one keeps red at 255 with alpha 128, where a plain
          // average would darken it to half.
          const float a = p[3] * t.weight;
          float* q = &row[static_cast<std::size_t>(x) * 4];
          for (int c = 0; c < 3; ++c) q[c] += p[c] * a;
          q[3] += a;
        }
      for (std::size_t i = 0; i < row.size(); ++i) sum[i] += row[i] * down1.weight;
    }
    for (int x = 0; x < width; ++x) {
      const float* q = &sum[static_cast<std::size_t>(x) * 4];
      std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      // A new texel with no alpha at all has nothing to divide by and comes out black, so any
      // colour bled into clear texels earlier is lost here; shrunkFrames bleeds again afterwards
      // for that reason.
      for (int c = 0; c < 3; ++c)
        o[c] = q[3] > 0 ? static_cast<std::uint8_t>(std::clamp(std::lround(q[c] / q[3]), 0L, 255L))
                        : 0;
      o[3] = static_cast<std::uint8_t>(std::clamp(std::lround(q[3]), 0L, 255L));
    }
  }
  return out;
}

template <class Rows>
Image enlargedOf(const Rows& image, RowSpan rows, int width, int height) {
  const int from = std::max(1, rows.bottom - rows.top);
  // The mirror of the clamp in shrunkOf: neither side comes out smaller than the source.
  width = std::max(width, image.width());
  height = std::max(height, from);
  Image out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  // Each new texel between the four old ones around its centre, as a GL's
  // linear filtering samples it; colours weighted by their alpha.
  struct Near {
    int a, b;
    float t;
  };
  // Enlarging 2 to 4, new texel 1 has its centre at 1.5 * 2 / 4 - 0.5 = 0.25, so it takes three
  // quarters of old 0 and a quarter of old 1. New texel 0 falls at -0.25, where both neighbours
  // clamp to old 0 and the edge texel is simply repeated.
  auto near = [](int to, int n, int size) {
    const double at = (to + 0.5) * n / size - 0.5;
    const int a = static_cast<int>(std::floor(at));
    return Near{std::clamp(a, 0, n - 1), std::clamp(a + 1, 0, n - 1),
                static_cast<float>(at - std::floor(at))};
  };
  std::vector<Near> across(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x)
    across[static_cast<std::size_t>(x)] = near(x, image.width(), width);
  for (int y = 0; y < height; ++y) {
    const Near down = near(y, from, height);
    // Both pointers are in use at once, which is why PaletteRows keeps two rows. Asking for a
    // third row before the texels below are done would overwrite the upper one.
    const std::uint8_t* upper = image.row(rows.top + down.a);
    const std::uint8_t* lower = image.row(rows.top + down.b);
    for (int x = 0; x < width; ++x) {
      const Near& n = across[static_cast<std::size_t>(x)];
      const std::uint8_t* taps[4] = {upper + n.a * 4, upper + n.b * 4, lower + n.a * 4,
                                     lower + n.b * 4};
      const float weights[4] = {(1 - n.t) * (1 - down.t), n.t * (1 - down.t), (1 - n.t) * down.t,
                                n.t * down.t};
      float sum[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        const float a = taps[k][3] * weights[k];
        for (int c = 0; c < 3; ++c) sum[c] += taps[k][c] * a;
        sum[3] += a;
      }
      std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      for (int c = 0; c < 3; ++c)
        o[c] = sum[3] > 0
                   ? static_cast<std::uint8_t>(std::clamp(std::lround(sum[c] / sum[3]), 0L, 255L))
                   : 0;
      o[3] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[3]), 0L, 255L));
    }
  }
  return out;
}

// One side larger than the source is enough to choose enlarging, and the other side is then kept
// at least at its source size: no call shrinks one way while it stretches the other. An unchanged
// size goes through shrunkOf with a single tap of weight 1 for each texel.
template <class Rows>
Image resizedOf(const Rows& image, RowSpan rows, int width, int height) {
  return width > image.width() || height > rows.bottom - rows.top
             ? enlargedOf(image, rows, width, height)
             : shrunkOf(image, rows, width, height);
}

template <class Rows>
bool rowOpaque(const Rows& image, int y) {
  const std::uint8_t* row = image.row(y);
  for (int x = 0; x < image.width(); ++x)
    if (row[x * 4 + 3] != 255) return false;
  return true;
}

// An empty span counts as not opaque. Whole rows of the image are tested, so to ask about some
// columns only, pass a part already cut to them, as prepareStrip does.
template <class Rows>
bool rowsOpaqueOf(const Rows& image, RowSpan rows) {
  for (int y = rows.top; y < rows.bottom; ++y)
    if (!rowOpaque(image, y)) return false;
  return rows.bottom > rows.top;
}

// Searches upward from the bottom of the span; rows.bottom means that not even the last row is
// opaque. The row returned counts from the top of the image passed in, not from rows.top.
template <class Rows>
int opaqueFromRowOf(const Rows& image, RowSpan rows) {
  int y = rows.bottom;
  while (y > rows.top && rowOpaque(image, y - 1)) --y;
  return y;
}

}  // namespace

Image shrunk(const Image& image, RowSpan rows, int width, int height) {
  return shrunkOf(RgbaRows{image}, rows, width, height);
}

Image enlarged(const Image& image, RowSpan rows, int width, int height) {
  return enlargedOf(RgbaRows{image}, rows, width, height);
}

Image resized(const Image& image, RowSpan rows, int width, int height) {
  return resizedOf(RgbaRows{image}, rows, width, height);
}

bool rowsOpaque(const Image& image, RowSpan rows) {
  return rowsOpaqueOf(RgbaRows{image}, rows);
}

int opaqueFromRow(const Image& image, RowSpan rows) {
  return opaqueFromRowOf(RgbaRows{image}, rows);
}

// Each row's run of opaque texels through the middle column, narrowed row
// by row up and down from the middle row, whichever way keeps it wider,
// the largest rectangle met on the way kept.
TexelBox opaqueMiddle(const Image& image, int margin) {
  // Every run contains the middle column, so two opaque rows always share some columns. If the
  // middle texel itself is not opaque, the run is empty, both ways fail at once and no box is
  // found, even if the image is opaque elsewhere.
  const int cx = image.width / 2, cy = image.height / 2;
  auto run = [&](int y, int& left, int& right) {
    const std::uint8_t* row = &image.rgba[static_cast<std::size_t>(y) * image.width * 4];
    left = right = cx;
    if (row[cx * 4 + 3] != 255) return;
    while (left > 0 && row[(left - 1) * 4 + 3] == 255) --left;
    while (right < image.width && row[right * 4 + 3] == 255) ++right;
  };
  if (image.empty()) return {};
  int left = 0, right = 0;
  run(cy, left, right);
  int top = cy, bottom = cy + 1;
  TexelBox best;
  for (;;) {
    // Growing a row can lose more width than it gains in height, so the best box is remembered
    // rather than the last one. It is a quick search, not an exhaustive one: a larger opaque
    // rectangle off the middle is not seen.
    if (right - left > 0 && static_cast<long>(right - left) * (bottom - top) >
                                static_cast<long>(best.width) * best.height)
      best = {left, top, right - left, bottom - top};
    // Past the top or bottom edge these stay zero, which makes the overlap below zero or less and
    // so closes that way.
    int upLeft = 0, upRight = 0, downLeft = 0, downRight = 0;
    if (top > 0) run(top - 1, upLeft, upRight);
    if (bottom < image.height) run(bottom, downLeft, downRight);
    const int up = std::min(right, upRight) - std::max(left, upLeft);
    const int down = std::min(right, downRight) - std::max(left, downLeft);
    if (up <= 0 && down <= 0) break;
    if (up >= down) {
      --top;
      left = std::max(left, upLeft);
      right = std::min(right, upRight);
    } else {
      ++bottom;
      left = std::max(left, downLeft);
      right = std::min(right, downRight);
    }
  }
  // Drawn in on all four sides; a box too small to survive that is returned as an empty one.
  best = {best.x + margin, best.y + margin, best.width - 2 * margin, best.height - 2 * margin};
  return best.empty() ? TexelBox{} : best;
}

namespace {

// Per column of the shrunk layer, its rows given back in rows of the image:
// a shrunk row spans 1 / pixelsPerTexel of them.
LayerColumns columnsOf(const PreparedPiece& layer, double pixelsPerTexel) {
  // Reads the texels, y0, height and imageHeight of the piece, so those must be filled in before
  // this is called.
  const Image& small = layer.texels;
  LayerColumns c;
  // The image's height stands for a column that shows nothing, or that has no opaque run down to
  // the bottom.
  c.top.assign(static_cast<std::size_t>(small.width), layer.imageHeight);
  c.opaqueFrom.assign(static_cast<std::size_t>(small.width), layer.imageHeight);
  auto alpha = [&](int x, int y) {
    return small.rgba[(static_cast<std::size_t>(y) * small.width + x) * 4 + 3];
  };
  auto imageRow = [&](double smallRow) {
    return std::clamp(layer.y0 + static_cast<int>(std::floor(smallRow / pixelsPerTexel)), 0,
                      layer.imageHeight);
  };
  // Where rows were cut from the bottom the image ends in clear rows, so no column can be opaque
  // down to it.
  const bool reachesBottom = layer.y0 + layer.height == layer.imageHeight;
  for (int x = 0; x < small.width; ++x) {
    int y = 0;
    while (y < small.height && alpha(x, y) == 0) ++y;
    // Three shrunk rows of allowance on the cautious side: the top is given too early and the
    // opaque part too late. At 0.5 pixels a texel with y0 at 10, a column first visible in shrunk
    // row 8 gives 10 + 5 / 0.5 = 20, and one opaque from row 8 down gives 10 + 11 / 0.5 = 32.
    if (y < small.height) c.top[static_cast<std::size_t>(x)] = imageRow(y - 3);
    if (!reachesBottom) continue;
    y = small.height;
    while (y > 0 && alpha(x, y - 1) == 255) --y;
    if (y < small.height) c.opaqueFrom[static_cast<std::size_t>(x)] = imageRow(y + 3);
  }
  return c;
}

template <class Rows>
PreparedPiece layerAsDrawnOf(const Rows& image, double pixelsPerTexel) {
  PreparedPiece out;
  out.width = image.width();
  out.imageHeight = image.height();
  const RowSpan rows = rowsWorthKeepingOf(image, 0, image.width(), kCutMargin);
  out.y0 = rows.top;
  out.height = rows.bottom - rows.top;
  out.texels = resizedOf(image, rows, static_cast<int>(std::lround(image.width() * pixelsPerTexel)),
                         static_cast<int>(std::lround(out.height * pixelsPerTexel)));
  // Asked of the source rows, not the resized ones. A cut leaves clear margin rows inside the
  // span, so this can only be true of a layer that kept all its rows.
  out.opaque = rowsOpaqueOf(image, rows);
  out.opaqueFrom = rows.bottom == image.height() ? opaqueFromRowOf(image, rows) : image.height();
  out.columns = columnsOf(out, pixelsPerTexel);
  return out;
}

}  // namespace

PreparedPiece layerAsDrawn(const Image& image, double pixelsPerTexel) {
  return layerAsDrawnOf(RgbaRows{image}, pixelsPerTexel);
}

// Gives the same result as converting the palette image to RGBA first, but holds only two
// converted rows at a time.
PreparedPiece layerAsDrawn(const IndexedImage& image, double pixelsPerTexel) {
  return layerAsDrawnOf(PaletteRows{image}, pixelsPerTexel);
}

namespace {

// The frames of `part`, each `frameWidth` wide, shrunk one by one to
// `pixelsPerTexel` and bled, laid side by side; between several, each
// frame's edge columns are repeated either side of it.
Image shrunkFrames(const Image& part, int frameWidth, double pixelsPerTexel, PreparedPiece& piece) {
  // `part` should be a whole number of frames wide, as any columns left over are not copied.
  // prepareStrip passes the part's own width as the frame width when it is not.
  const int frames = part.width / frameWidth;
  // Both sides follow from one scale and are at least 1, so resized returns exactly across by down
  // texels, which the row copies below count on.
  const int across = std::max(1, static_cast<int>(std::lround(frameWidth * pixelsPerTexel)));
  const int down = std::max(1, static_cast<int>(std::lround(part.height * pixelsPerTexel)));
  // Four frames 100 wide at 0.5 give across 50 and stride 52, a texture 208 wide, with frame f
  // starting at texel f * 52 + 1. The repeated columns make filtering at a frame's edge read that
  // frame again and not the next one.
  const int gutter = frames > 1 ? 1 : 0, stride = across + 2 * gutter;
  Image out;
  out.width = frames * stride;
  out.height = down;
  out.rgba.resize(static_cast<std::size_t>(out.width) * down * 4);
  for (int f = 0; f < frames; ++f) {
    // Each frame is bled by itself before resizing, so that no colour crosses from one frame to
    // the next, and again after it, because resizing leaves clear texels black.
    const Image frame = bleedEdges(part, f * frameWidth, frameWidth, {0, part.height});
    const Image small = resized(frame, {0, frame.height}, across, down);
    const Image bled = bleedEdges(small, 0, small.width, {0, small.height});
    for (int y = 0; y < down; ++y) {
      const std::uint8_t* from = &bled.rgba[static_cast<std::size_t>(y) * across * 4];
      std::uint8_t* to = &out.rgba[(static_cast<std::size_t>(y) * out.width + f * stride) * 4];
      std::copy(from, from + static_cast<std::size_t>(across) * 4, to + gutter * 4);
      if (gutter == 0) continue;
      std::copy(from, from + 4, to);
      std::copy(from + (across - 1) * 4, from + across * 4, to + (across + 1) * 4);
    }
  }
  // Zero marks a piece without gutters, whose columns map evenly over the whole texture.
  piece.frameWidth = gutter != 0 ? frameWidth : 0;
  piece.frameTexels = across;
  return out;
}

}  // namespace

// Pieces come back in order from left to right, together covering every column; an image of no
// width gives none. Despite the names, a scale above 1 takes the same path and enlarges.
std::vector<PreparedPiece> prepareStrip(const Image& image, int frames, int maxTextureWidth,
                                        double pixelsPerTexel) {
  std::vector<PreparedPiece> pieces;
  const bool shrink = kShrinkImages && pixelsPerTexel != 1;
  const int step = stripPieceWidth(image.width, frames, maxTextureWidth);
  // Frames that do not divide the width evenly are treated as one single image.
  const int frameWidth =
      frames > 1 && image.width % frames == 0 ? image.width / frames : image.width;
  // Enough clear rows kept beside a cut that the shrunk edge rows stay clear.
  const int margin = shrink && pixelsPerTexel < 1
                         ? std::max(kCutMargin, static_cast<int>(std::ceil(2 / pixelsPerTexel)))
                         : kCutMargin;
  for (int x0 = 0; x0 < image.width; x0 += step) {
    PreparedPiece p;
    p.x0 = x0;
    p.width = std::min(step, image.width - x0);
    // Uses the margin set before the loop, 8 rows at a scale of 0.25. The one declared further
    // down has the same name but is for the opaque box, 6 texels at that scale, so this cut has to
    // stay above it.
    const RowSpan rows = rowsWorthKeeping(image, x0, p.width, margin);
    Image part = bleedEdges(image, x0, p.width, rows);
    const RowSpan all{0, part.height};
    p.y0 = rows.top;
    p.height = part.height;
    p.imageHeight = image.height;
    p.opaque = rowsOpaque(part, all);
    // Found in rows of the part and moved back to rows of the image: with 20 rows cut from the
    // top, part row 30 becomes 50. If the bottom was cut, the rows there are clear and no row
    // qualifies.
    p.opaqueFrom = rows.bottom == image.height ? rows.top + opaqueFromRow(part, all) : image.height;
    // Far enough in that no texel filtered into it, shrunk or stretched,
    // reads one from beyond it.
    const int margin = 2 + static_cast<int>(std::ceil(1 / std::min(1.0, pixelsPerTexel)));
    // Only for a single image in one piece. One that is opaque throughout is already described by
    // its flag. The box is found in the part, so the cut rows are added back to its y.
    if (frameWidth == image.width && p.width == image.width && !p.opaque) {
      p.opaqueBox = opaqueMiddle(part, margin);
      p.opaqueBox.y += rows.top;
    }
    // Comes last because the part may be moved away here; everything measured on it has to be read
    // before.
    if (shrink)
      p.texels =
          shrunkFrames(part, p.width % frameWidth == 0 ? frameWidth : p.width, pixelsPerTexel, p);
    else
      p.texels = std::move(part);
    pieces.push_back(std::move(p));
  }
  return pieces;
}

namespace {

constexpr int kGlyphGap = 2;  // clear texels between packed glyphs
constexpr int kPackedGlyphsWidth = 512;

// One glyph's box of the coverage atlas as white texels, shrunk.
Image shrunkGlyph(const std::vector<std::uint8_t>& coverage, int atlasWidth, const TexelBox& box,
                  int width, int height) {
  Image glyph;
  glyph.width = box.width;
  glyph.height = box.height;
  glyph.rgba.assign(static_cast<std::size_t>(box.width) * box.height * 4, 255);
  for (int y = 0; y < box.height; ++y)
    for (int x = 0; x < box.width; ++x)
      glyph.rgba[(static_cast<std::size_t>(y) * box.width + x) * 4 + 3] =
          coverage[static_cast<std::size_t>(box.y + y) * atlasWidth + box.x + x];
  return shrunk(glyph, {0, box.height}, width, height);
}

}  // namespace

// The boxes returned match `from` one to one and in the same order. The scale should be at most 1:
// shrunk gives back no more than the box's own size, while the copy below reads the size worked
// out here.
PackedGlyphs shrinkGlyphs(const std::vector<std::uint8_t>& coverage, int atlasWidth,
                          const std::vector<TexelBox>& from, double pixelsPerTexel) {
  PackedGlyphs out;
  // Shelves left to right, top to bottom.
  int x = kGlyphGap, y = kGlyphGap, shelf = 0;
  for (const TexelBox& box : from) {
    TexelBox to{0, 0, std::max(1, static_cast<int>(std::lround(box.width * pixelsPerTexel))),
                std::max(1, static_cast<int>(std::lround(box.height * pixelsPerTexel)))};
    // The gap to the right edge counts too. A glyph 20 wide placed at x 2 puts the next one at 24;
    // one that would pass the edge starts a new shelf below the tallest glyph of the last.
    if (x + to.width + kGlyphGap > kPackedGlyphsWidth) {
      x = kGlyphGap;
      y += shelf + kGlyphGap;
      shelf = 0;
    }
    to.x = x;
    to.y = y;
    x += to.width + kGlyphGap;
    shelf = std::max(shelf, to.height);
    out.to.push_back(to);
  }
  Image& t = out.texels;
  // The height is known only once every glyph has its place, so placing and copying are two
  // separate passes.
  t.width = kPackedGlyphsWidth;
  t.height = y + shelf + kGlyphGap;
  t.rgba.assign(static_cast<std::size_t>(t.width) * t.height * 4, 0);
  for (std::size_t i = 0; i < from.size(); ++i) {
    const TexelBox& to = out.to[i];
    const Image glyph = shrunkGlyph(coverage, atlasWidth, from[i], to.width, to.height);
    for (int row = 0; row < to.height; ++row)
      std::copy_n(&glyph.rgba[static_cast<std::size_t>(row) * to.width * 4],
                  static_cast<std::size_t>(to.width) * 4,
                  &t.rgba[(static_cast<std::size_t>(to.y + row) * t.width + to.x) * 4]);
  }
  // White throughout, so that filtering at a glyph's edge darkens nothing.
  for (std::size_t i = 0; i < t.rgba.size(); i += 4)
    t.rgba[i] = t.rgba[i + 1] = t.rgba[i + 2] = 255;
  return out;
}

// The atlas at its own size, in the same form that shrinkGlyphs gives: coverage becomes alpha and
// the colour is white everywhere, clear texels included. The size and the layout of the texels do
// not change.
std::vector<std::uint8_t> whiteWithCoverage(const std::vector<std::uint8_t>& coverage) {
  std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
  for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
  return rgba;
}

}  // namespace bf
