/*
 * Turns drawn frames into PNG strips and a JSON manifest describing them. ArtWriter::write lays an
 * Artwork's frames side by side, spreads colour into the clear edges, encodes the strip and stores
 * it; finish, called after the last write, reads the files back, checks them against their sprite
 * data and writes the manifest. Both report into one list of problems, and a single entry there
 * keeps finish from succeeding.
 */
#include "artwork.hpp"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "indexed_png.hpp"
#include "png_io.hpp"

namespace art {

Artwork::Artwork(SpriteInfo info) : info_(std::move(info)) {
  // The parameter has been moved from by now, so the loop must read info_.
  for (int i = 0; i < info_.frames; ++i)
    frames_.push_back(
        Canvas::sized(info_.w, info_.h, static_cast<float>(info_.density), info_.canvasTop));
}

namespace {

// Needs at least one frame, since frame 0 gives the size for all. With three frames 10 pixels wide
// the strip is 30 wide, and row y of frame 2 starts at pixel y * 30 + 20.
RgbaImage stripOf(const Artwork& artwork) {
  const Canvas& first = artwork.frame(0);
  RgbaImage strip{first.width() * artwork.frameCount(), first.height(), {}};
  strip.rgba.resize(static_cast<std::size_t>(strip.width) * strip.height * 4);
  for (int f = 0; f < artwork.frameCount(); ++f) {
    const std::vector<std::uint8_t> pixels = artwork.frame(f).toRgba8();
    const std::size_t row = static_cast<std::size_t>(first.width()) * 4;
    for (int y = 0; y < first.height(); ++y)
      std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                  strip.rgba.begin() +
                      static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y) * strip.width +
                                                   static_cast<std::size_t>(f) * first.width()) *
                                                  4));
  }
  return strip;
}

// Clear pixels next to the drawing take its colour (alpha stays 0), so that
// filtering when the game scales an image does not pull in a dark fringe.
void bleedEdges(RgbaImage& image, int passes) {
  const int w = image.width, h = image.height;
  // Marks pixels that have a colour to give: those drawn at first, then also those filled by
  // earlier passes.
  std::vector<std::uint8_t> coloured(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < coloured.size(); ++i) coloured[i] = image.rgba[i * 4 + 3] > 0;
  for (int pass = 0; pass < passes; ++pass) {
    // Pixels filled in this pass are marked only in the copy, so they feed their neighbours from
    // the next pass on. Otherwise colour would run along the scan direction instead of growing one
    // pixel each way.
    std::vector<std::uint8_t> next = coloured;
    std::vector<std::uint8_t> source = image.rgba;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * w + x;
        if (coloured[i]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const std::size_t j = static_cast<std::size_t>(ny) * w + nx;
            if (!coloured[j]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += source[j * 4 + c];
            ++count;
          }
        }
        // Nothing coloured touches this pixel yet; a later pass may reach it.
        if (count == 0) continue;
        // Adding half the count rounds to nearest: a sum of 500 over 3 neighbours gives 167, where
        // plain division gives 166.
        for (int c = 0; c < 3; ++c)
          image.rgba[i * 4 + c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        next[i] = 1;
      }
    }
    coloured = std::move(next);
  }
}

// to_chars gives the shortest text that reads back as the same float and ignores the locale, so
// the decimal mark is a point, as JSON requires.
std::string number(float v) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, v);
  return std::string(text, result.ptr);
}

std::string boxJson(const Box& b) {
  return "[" + number(b.left) + ", " + number(b.top) + ", " + number(b.right) + ", " +
         number(b.bottom) + "]";
}

// A sprite without its own box gets the whole image as its box, while frame_bbox is left out when
// there are no frame boxes.
std::string manifestEntry(const SpriteInfo& s) {
  std::string line = "  \"" + s.name + "\": {\"file\": \"" + s.name +
                     ".png\", \"frames\": " + std::to_string(s.frames) + ", \"w\": " + number(s.w) +
                     ", \"h\": " + number(s.h) + ", \"ox\": " + number(s.ox) +
                     ", \"oy\": " + number(s.oy) +
                     ", \"bbox\": " + boxJson(s.bbox.value_or(Box{0, 0, s.w, s.h}));
  if (!s.frameBbox.empty()) {
    line += ", \"frame_bbox\": [";
    for (std::size_t i = 0; i < s.frameBbox.size(); ++i)
      line += (i ? ", " : "") + boxJson(s.frameBbox[i]);
    line += "]";
  }
  return line + ", \"density\": " + std::to_string(s.density) + "}";
}

}  // namespace

// Records the problem and carries on, so one run can report several.
void ArtWriter::problem(const std::string& text) {
  problems_.push_back(text);
  std::cerr << "make_art: " << text << "\n";
}

void ArtWriter::write(const Artwork& artwork) {
  const SpriteInfo& info = artwork.info();
  RgbaImage strip = stripOf(artwork);
  // The reach grows with density: at density 4 it is 8 pixels, two units of the sprite's width. It
  // comes before the palette step so that the palette covers the spread colours too.
  bleedEdges(strip, 2 * info.density);
  // The backdrops, large and soft, go in a palette.
  const bool backdrop = info.palette > 0;
  // The strip itself is replaced, so the comparison below is with the reduced colours.
  if (backdrop) strip = quantised(strip, info.palette);
  const std::vector<std::uint8_t> png = backdrop ? encodeIndexedPng(strip) : encodePng(strip);
  const auto decoded = decodePng(png);
  // The comparison is exact, including the colour under clear pixels, so an encoder that dropped
  // it would fail here.
  if (!decoded || decoded->rgba != strip.rgba) problem(info.name + ": the PNG does not read back");
  if (!writeFile(folder_ + "/" + info.name + ".png", png)) problem(info.name + ": cannot write");
  (backdrop ? backdropBytes_ : spriteBytes_) += png.size();
  // Kept even after a problem, so finish checks this image as well.
  written_.push_back(info);
}

bool ArtWriter::finish() {
  // Sorting makes the manifest independent of drawing order and puts equal names side by side,
  // which the duplicate check relies on.
  std::sort(written_.begin(), written_.end(),
            [](const SpriteInfo& a, const SpriteInfo& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < written_.size(); ++i)
    if (written_[i].name == written_[i - 1].name) problem(written_[i].name + " is drawn twice");
  for (const SpriteInfo& s : written_) {
    const auto bytes = readFile(folder_ + "/" + s.name + ".png");
    const auto image = bytes ? decodePng(*bytes) : std::nullopt;
    // The frame width is cut to whole pixels before multiplying: 10.4 at density 4 is 41, so three
    // frames need 123, not 124.
    const int wantW = static_cast<int>(s.w * static_cast<float>(s.density)) * s.frames;
    const int wantH = static_cast<int>(s.h * static_cast<float>(s.density));
    if (!image) {
      problem(s.name + ".png is missing or unreadable");
    } else if (image->width != wantW || image->height != wantH) {
      problem(s.name + ".png is " + std::to_string(image->width) + "x" +
              std::to_string(image->height) + ", the manifest needs " + std::to_string(wantW) +
              "x" + std::to_string(wantH));
    }
    if (!s.frameBbox.empty() && static_cast<int>(s.frameBbox.size()) != s.frames)
      problem(s.name + " needs one frame box per frame");
  }
  // Leaves before the manifest is touched, so an existing one stays as it was.
  if (!problems_.empty()) return false;

  std::string json = "{\n";
  // The last entry gets no comma, which JSON would reject.
  for (std::size_t i = 0; i < written_.size(); ++i)
    json += manifestEntry(written_[i]) + (i + 1 < written_.size() ? ",\n" : "\n");
  json += "}\n";
  if (!writeFile(folder_ + "/sprites.json", {json.begin(), json.end()})) {
    problem("cannot write sprites.json");
    return false;
  }
  std::cout << "make_art: " << written_.size() << " images, sprites " << spriteBytes_ / 1024
            << " KiB, backgrounds " << backdropBytes_ / 1024 << " KiB\n";
  return true;
}

}  // namespace art
