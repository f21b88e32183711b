/*
 * Turns a 32-bit picture into a small palette PNG in two steps. The first counts the distinct
 * colours, sorts them into boxes and keeps splitting the box with the largest error until the
 * palette is full, then replaces each colour by its box's mean. The second numbers the colours
 * that are left, writes one index byte a pixel and wraps the packed rows in PNG chunks. The boxes
 * are only ranges in one shared entry list, so a split reorders entries inside its own range and
 * leaves the other boxes valid.
 */
#include "indexed_png.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "deflate.hpp"

namespace art {

namespace {

using Colour = std::uint32_t;  // r, g, b, a from the low byte up

// Alpha lands in the top byte, so comparing two packed colours as numbers compares their alpha
// first.
Colour colourAt(const RgbaImage& image, std::size_t pixel) {
  const std::uint8_t* p = &image.rgba[pixel * 4];
  return Colour(p[0]) | Colour(p[1]) << 8 | Colour(p[2]) << 16 | Colour(p[3]) << 24;
}

int channel(Colour c, int k) {
  return static_cast<int>((c >> (8 * k)) & 0xff);
}

struct Entry {
  Colour colour;
  std::uint64_t count;
};

// A box of the colour cube: a run of `entries`, with how far its colours
// spread (the count-weighted squared error of each channel).
struct Box {
  std::size_t begin, end;
  std::array<double, 4> spread{};
  double error = 0;
};

// Uses sum(v * v * n) - sum(v * n)^2 / count, which needs one pass and no mean beforehand. Value
// 10 seen once and 20 seen three times give 1300 - 70 * 70 / 4 = 75. The box must not be empty, as
// the count divides.
void measure(const std::vector<Entry>& entries, Box& box) {
  std::array<double, 4> sum{}, squares{};
  double count = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    const double n = static_cast<double>(entries[i].count);
    count += n;
    for (int k = 0; k < 4; ++k) {
      const double v = channel(entries[i].colour, k);
      sum[k] += v * n;
      squares[k] += v * v * n;
    }
  }
  box.error = 0;
  for (int k = 0; k < 4; ++k) {
    box.spread[k] = squares[k] - sum[k] * sum[k] / count;
    box.error += box.spread[k];
  }
}

// Splits the box at the count-weighted median of its widest channel.
Box split(std::vector<Entry>& entries, Box& box) {
  const int k =
      static_cast<int>(std::max_element(box.spread.begin(), box.spread.end()) - box.spread.begin());
  const auto first = entries.begin() + static_cast<std::ptrdiff_t>(box.begin);
  const auto last = entries.begin() + static_cast<std::ptrdiff_t>(box.end);
  std::sort(first, last, [k](const Entry& a, const Entry& b) {
    const int ca = channel(a.colour, k), cb = channel(b.colour, k);
    // Equal channel values fall back to the whole colour, so the order, and with it the output, is
    // the same on every run.
    return ca != cb ? ca < cb : a.colour < b.colour;
  });
  std::uint64_t total = 0, running = 0;
  for (auto it = first; it != last; ++it) total += it->count;
  std::size_t cut = box.begin + 1;
  // Stopping one short of the end leaves at least one entry for the upper box, provided the box
  // came in with two or more. Counts 1, 1, 8 never reach half before the last entry, so the cut
  // falls just ahead of the 8.
  for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
    running += entries[i].count;
    cut = i + 1;
    if (running * 2 >= total) break;
  }
  Box upper{cut, box.end};
  // The caller's box becomes the lower half in place; both halves need fresh measures because
  // their old spread covered the whole range.
  box.end = cut;
  measure(entries, box);
  measure(entries, upper);
  return upper;
}

Colour meanOf(const std::vector<Entry>& entries, const Box& box) {
  std::array<double, 4> sum{};
  double count = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    const double n = static_cast<double>(entries[i].count);
    count += n;
    for (int k = 0; k < 4; ++k) sum[k] += channel(entries[i].colour, k) * n;
  }
  Colour mean = 0;
  for (int k = 0; k < 4; ++k)
    mean |= static_cast<Colour>(std::clamp(static_cast<int>(sum[k] / count + 0.5), 0, 255))
            << (8 * k);
  return mean;
}

// Clear, partly clear and opaque colours are never mixed: the game finds
// where a layer hides the ones behind it by its opaque pixels.
int opacityClass(Colour c) {
  const int a = channel(c, 3);
  return a == 0 ? 0 : a == 255 ? 2 : 1;
}

// PNG numbers are big-endian, so the high byte goes first.
void appendWord(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The table is built on the first call and holds the effect of each byte value, which lets the
// loop take a byte at a time instead of a bit.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// The length counts the data alone, while the checksum covers the four type letters as well.
void appendChunk(std::vector<std::uint8_t>& out, const char* type,
                 const std::vector<std::uint8_t>& data) {
  appendWord(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  appendWord(out, crc32(&out[start], out.size() - start));
}

}  // namespace

RgbaImage quantised(const RgbaImage& image, int colours) {
  const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
  std::map<Colour, std::uint64_t> counts;
  for (std::size_t i = 0; i < pixels; ++i) ++counts[colourAt(image, i)];
  const auto most = static_cast<std::size_t>(colours);
  if (counts.size() <= most) return image;
  std::vector<Entry> entries;
  for (const auto& [colour, count] : counts) entries.push_back({colour, count});
  // Boxes are contiguous runs, so each opacity class has to be gathered into one run before the
  // first boxes are cut.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return opacityClass(a.colour) < opacityClass(b.colour);
  });
  std::vector<Box> boxes;
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t j = i;
    while (j < entries.size() && opacityClass(entries[j].colour) == opacityClass(entries[i].colour))
      ++j;
    boxes.push_back({i, j});
    measure(entries, boxes.back());
    i = j;
  }
  // A box with a single colour cannot be split, so it ranks below every box that can.
  auto score = [](const Box& b) { return b.end - b.begin < 2 ? -1.0 : b.error; };
  while (boxes.size() < most) {
    auto widest = std::max_element(boxes.begin(), boxes.end(),
                                   [&](const Box& a, const Box& b) { return score(a) < score(b); });
    if (score(*widest) < 0) break;
    Box upper = split(entries, *widest);
    // The push may move the vector's storage, which is why the widest box is looked up afresh each
    // round.
    boxes.push_back(upper);
  }
  std::unordered_map<Colour, Colour> standIn;
  for (const Box& box : boxes) {
    const Colour mean = meanOf(entries, box);
    for (std::size_t i = box.begin; i < box.end; ++i) standIn[entries[i].colour] = mean;
  }
  RgbaImage out = image;
  for (std::size_t i = 0; i < pixels; ++i) {
    const Colour c = standIn[colourAt(image, i)];
    for (int k = 0; k < 4; ++k) out.rgba[i * 4 + k] = static_cast<std::uint8_t>(channel(c, k));
  }
  return out;
}

std::vector<std::uint8_t> encodeIndexedPng(const RgbaImage& image) {
  const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
  // Clear and see-through colours first: the transparency chunk then stops
  // at the last of them.
  std::map<std::pair<int, Colour>, int> order;
  for (std::size_t i = 0; i < pixels; ++i) {
    const Colour c = colourAt(image, i);
    order.emplace(std::pair{channel(c, 3) == 255 ? 1 : 0, c}, 0);
  }
  // An index is one byte, so a 257th colour has no number.
  if (order.size() > 256) return {};
  std::unordered_map<Colour, std::uint8_t> index;
  std::vector<std::uint8_t> palette, alpha;
  for (const auto& [key, unused] : order) {
    // The right side of the assignment is evaluated before the new key is inserted, so the first
    // colour gets 0. Indices follow the order in which the palette bytes are pushed.
    index[key.second] = static_cast<std::uint8_t>(index.size());
    for (int k = 0; k < 3; ++k)
      palette.push_back(static_cast<std::uint8_t>(channel(key.second, k)));
    if (key.first == 0) alpha.push_back(static_cast<std::uint8_t>(channel(key.second, 3)));
  }
  std::vector<std::uint8_t> rows;
  rows.reserve(pixels + static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(0);  // no filter: palette rows pack best as they are
    for (int x = 0; x < image.width; ++x)
      rows.push_back(index[colourAt(image, static_cast<std::size_t>(y) * image.width + x)]);
  }
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  appendWord(header, static_cast<std::uint32_t>(image.width));
  appendWord(header, static_cast<std::uint32_t>(image.height));
  // Eight bits an index, colour type 3 for a palette, then the standard compression and filter
  // methods and no interlacing.
  header.insert(header.end(), {8, 3, 0, 0, 0});
  appendChunk(out, "IHDR", header);
  appendChunk(out, "PLTE", palette);
  // The transparency chunk must stand between the palette and the pixel data; palette entries past
  // its end count as opaque.
  if (!alpha.empty()) appendChunk(out, "tRNS", alpha);
  appendChunk(out, "IDAT", zlibCompress(rows.data(), rows.size()));
  appendChunk(out, "IEND", {});
  return out;
}

}  // namespace art
