// What an image goes through before it becomes a texture: the empty rows
// left out, and the colour bled into the transparent texels kept.
#include "platform/sdl/render/texture_prep.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace bf {
namespace {

// An image `height` rows tall whose rows [from, to) hold one opaque green
// texel at column 3 (of 8).
Image band(int height, int from, int to) {
  Image img;
  img.width = 8;
  img.height = height;
  img.rgba.assign(static_cast<std::size_t>(8 * height * 4), 0);
  for (int y = from; y < to; ++y) {
    std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * 8 + 3) * 4];
    p[1] = p[3] = 255;
  }
  return img;
}

// 4x2 texels, red across: 0, 100, 200, 40; alpha 255 but the last column,
// which is clear.
Image redsAcross() {
  Image img;
  img.width = 4;
  img.height = 2;
  const int reds[4] = {0, 100, 200, 40};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      img.rgba.insert(img.rgba.end(), {static_cast<std::uint8_t>(reds[x]), 0, 0,
                                       static_cast<std::uint8_t>(x == 3 ? 0 : 255)});
  return img;
}

TEST(TexturePrepTest, EmptyRowsAtTheEndsAreLeftOutWithAMargin) {
  struct Case {
    const char* what;
    int height, from, to;
    RowSpan kept;
  };
  const Case cases[] = {
      {"empty above and below", 200, 50, 150, {48, 152}},
      {"empty above only", 200, 100, 200, {98, 200}},
      {"too little to cut", 200, 5, 195, {0, 200}},
      {"nothing visible: left alone", 200, 0, 0, {0, 200}},
      {"all rows visible", 40, 0, 40, {0, 40}},
  };
  for (const Case& c : cases) {
    const RowSpan kept = rowsWorthKeeping(band(c.height, c.from, c.to), 0, 8);
    EXPECT_EQ(kept.top, c.kept.top) << c.what;
    EXPECT_EQ(kept.bottom, c.kept.bottom) << c.what;
  }
  // Only the piece's own columns count.
  EXPECT_EQ(rowsWorthKeeping(band(200, 50, 150), 4, 4).top, 0);
}

TEST(TexturePrepTest, BleedingColoursTheNeighboursOfVisibleTexelsInTheKeptRows) {
  const Image img = band(200, 50, 150);
  const Image part = bleedEdges(img, 0, 8, {48, 152});
  ASSERT_EQ(part.height, 104);
  auto at = [&](int x, int y) { return &part.rgba[(static_cast<std::size_t>(y) * 8 + x) * 4]; };
  EXPECT_EQ(at(3, 2)[3], 255);  // row 50 of the image, visible
  EXPECT_EQ(at(2, 2)[1], 255);  // beside it: green, still transparent
  EXPECT_EQ(at(2, 2)[3], 0);
  EXPECT_EQ(at(2, 1)[1], 255);  // the row above the first visible one
  EXPECT_EQ(at(2, 0)[1], 0);    // two rows above: nothing beside it to take
  EXPECT_EQ(at(6, 10)[1], 0);   // far from the band
}

// Shrinking averages what lies under each new texel, by how much of it
// does; a clear texel lends it no colour.
TEST(TexturePrepTest, ShrinkingAveragesTheTexelsUnderEachNewOne) {
  const Image img = redsAcross();
  struct Case {
    int width, height;
    std::vector<int> red, alpha;  // the first row
  };
  const Case cases[] = {
      {4, 2, {0, 100, 200, 0}, {255, 255, 255, 0}},  // its own size: as it was, clear is clear
      {2, 1, {50, 200}, {255, 128}},                 // halves
      {3, 2, {25, 150, 200}, {255, 255, 64}},        // thirds: 4/3 old texels each
      {8, 4, {0, 100, 200, 0}, {255, 255, 255, 0}},  // never larger
  };
  for (const Case& c : cases) {
    const Image out = shrunk(img, {0, 2}, c.width, c.height);
    ASSERT_EQ(out.width, static_cast<int>(c.red.size()));
    for (std::size_t x = 0; x < c.red.size(); ++x) {
      EXPECT_NEAR(out.rgba[x * 4], c.red[x], 1) << c.width << " wide, texel " << x;
      EXPECT_NEAR(out.rgba[x * 4 + 3], c.alpha[x], 1) << c.width << " wide, texel " << x;
    }
  }
}

// Enlarging (a window wider than the images are drawn for) filters each
// new texel from the two old ones either side of its centre, as a GL
// stretching the image would; a clear texel lends no colour there either.
TEST(TexturePrepTest, EnlargingFiltersBetweenTheNearestTexels) {
  const Image img = redsAcross();
  const Image out = resized(img, {0, 2}, 8, 4);
  ASSERT_EQ(out.width, 8);
  ASSERT_EQ(out.height, 4);
  const int red[8] = {0, 25, 75, 125, 175, 200, 200, 0};
  const int alpha[8] = {255, 255, 255, 255, 255, 191, 64, 0};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      const std::uint8_t* t = &out.rgba[(static_cast<std::size_t>(y) * 8 + x) * 4];
      EXPECT_NEAR(t[0], red[x], 1) << "texel " << x << ", row " << y;
      EXPECT_NEAR(t[3], alpha[x], 1) << "texel " << x << ", row " << y;
    }
}

// A strip of two frames, red then blue, each 40x20 texels, shrunk to a
// quarter: each frame on its own, with its edge columns repeated beside it,
// so that no red ever reaches the blue frame's texels and none of blue the
// red's, and a frame's image columns map onto its own texture columns.
// A layer read from its palette, a row made RGBA at a time, is the layer
// read whole as RGBA: shrunk and enlarged (two rows read together), its
// clear rows at the top left out, its opaque rows at the bottom found.
TEST(TexturePrepTest, ALayerFromItsPaletteIsTheLayerFromItsTexels) {
  IndexedImage layer;
  layer.width = 37;
  layer.height = 90;
  for (int i = 0; i < 256; ++i)
    layer.palette[static_cast<std::size_t>(i)] = {
        static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
        static_cast<std::uint8_t>(i * 5), static_cast<std::uint8_t>(i < 128 ? i * 2 : 255)};
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x)
      layer.index.push_back(
          y < 30 ? 0 : static_cast<std::uint8_t>(y >= 70 ? 128 + (x * 7 + y) % 128 : x * y % 256));
  const Image texels = layer.expanded();
  for (const double pixelsPerTexel : {0.5, 0.75, 1.5}) {
    SCOPED_TRACE(pixelsPerTexel);
    const PreparedPiece fromPalette = layerAsDrawn(layer, pixelsPerTexel);
    const PreparedPiece fromTexels = layerAsDrawn(texels, pixelsPerTexel);
    EXPECT_GT(fromPalette.y0, 0);
    EXPECT_LT(fromPalette.opaqueFrom, layer.height);
    EXPECT_EQ(fromPalette.texels.width, fromTexels.texels.width);
    EXPECT_EQ(fromPalette.texels.rgba, fromTexels.texels.rgba);
    EXPECT_EQ(
        std::tie(fromPalette.y0, fromPalette.height, fromPalette.opaque, fromPalette.opaqueFrom),
        std::tie(fromTexels.y0, fromTexels.height, fromTexels.opaque, fromTexels.opaqueFrom));
    EXPECT_EQ(fromPalette.columns.top, fromTexels.columns.top);
    EXPECT_EQ(fromPalette.columns.opaqueFrom, fromTexels.columns.opaqueFrom);
  }
}

TEST(TexturePrepTest, AShrunkStripKeepsEachFrameToItself) {
  Image strip;
  strip.width = 80;
  strip.height = 20;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x)
      strip.rgba.insert(strip.rgba.end(), {static_cast<std::uint8_t>(x < 40 ? 255 : 0), 0,
                                           static_cast<std::uint8_t>(x < 40 ? 0 : 255), 255});
  const std::vector<PreparedPiece> pieces = prepareStrip(strip, 2, 4096, 0.25);
  ASSERT_EQ(pieces.size(), 1u);
  const PreparedPiece& p = pieces[0];
  EXPECT_EQ(p.frameWidth, 40);
  EXPECT_EQ(p.frameTexels, 10);
  ASSERT_EQ(p.texels.width, 24);  // two frames of ten, each between two repeated edges
  EXPECT_EQ(p.texels.height, 5);
  EXPECT_TRUE(p.opaque);
  for (int x = 0; x < 24; ++x) {
    const std::uint8_t* t = &p.texels.rgba[static_cast<std::size_t>(x) * 4];
    const bool red = x < 12;
    EXPECT_EQ(t[0], red ? 255 : 0) << "texel " << x;
    EXPECT_EQ(t[2], red ? 0 : 255) << "texel " << x;
  }
  // Enlarged, each frame still keeps to itself.
  const std::vector<PreparedPiece> large = prepareStrip(strip, 2, 4096, 1.5);
  ASSERT_EQ(large.size(), 1u);
  ASSERT_EQ(large[0].texels.width, 2 * (60 + 2));
  for (int x = 0; x < large[0].texels.width; ++x)
    EXPECT_EQ(large[0].texels.rgba[static_cast<std::size_t>(x) * 4], x < 62 ? 255 : 0)
        << "texel " << x;
  // Unshrunk, a strip is its image as it was.
  const std::vector<PreparedPiece> whole = prepareStrip(strip, 2, 4096, 1);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].frameWidth, 0);
  EXPECT_EQ(whole[0].texels.width, 80);
}

// A panel's opaque middle: within its rounded, softened edges, and not at
// all where the middle lets the backdrop through or holds nothing. Every
// texel within the margin of the box found is opaque, and the box holds
// most of what is.
TEST(TexturePrepTest, TheOpaqueMiddleStaysClearOfEveryTexelNotOpaque) {
  constexpr int kWidth = 60, kHeight = 40, kMargin = 2;
  // Opaque with a soft edge three texels wide and round corners; `middle`
  // the alpha of the texels well inside; a notch cut into the top edge.
  auto panel = [](int middle, bool notch) {
    Image img;
    img.width = kWidth;
    img.height = kHeight;
    img.rgba.assign(static_cast<std::size_t>(kWidth) * kHeight * 4, 200);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const int edge = std::min({x, y, kWidth - 1 - x, kHeight - 1 - y});
        const int cx = std::min(x, kWidth - 1 - x), cy = std::min(y, kHeight - 1 - y);
        int a = edge < 3 ? 120 : 255;
        if (cx + cy < 8) a = 0;                           // the corners
        if (notch && x >= 20 && x < 26 && y < 14) a = 0;  // into the top
        if (edge >= 6 && !(notch && y < 14)) a = std::min(a, middle);
        img.rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4 + 3] = static_cast<std::uint8_t>(a);
      }
    return img;
  };
  struct Case {
    const char* what;
    Image image;
    bool found;
  };
  const Case cases[] = {{"a rounded panel", panel(255, false), true},
                        {"a panel notched at its top", panel(255, true), true},
                        {"a panel the backdrop shows through", panel(200, false), false}};
  for (const Case& c : cases) {
    const TexelBox box = opaqueMiddle(c.image, kMargin);
    ASSERT_EQ(!box.empty(), c.found) << c.what;
    if (!c.found) continue;
    for (int y = box.y - kMargin; y < box.y + box.height + kMargin; ++y)
      for (int x = box.x - kMargin; x < box.x + box.width + kMargin; ++x)
        ASSERT_EQ(c.image.rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4 + 3], 255)
            << c.what << ": texel " << x << "," << y;
    EXPECT_GT(box.width * box.height, kWidth * kHeight / 3) << c.what;
  }
}

// Two glyphs side by side in a coverage atlas, two texels apart: shrunk to
// a quarter, each is averaged on its own and packed with clear texels
// around it, so that filtering one never picks up the other; white
// throughout, the coverage in alpha.
TEST(TexturePrepTest, ShrunkGlyphsArePackedApart) {
  const int width = 18;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * 8, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      coverage[static_cast<std::size_t>(y) * width + x] = 255;                    // solid
      coverage[static_cast<std::size_t>(y) * width + 10 + x] = x < 4 ? 200 : 40;  // two halves
    }
  const PackedGlyphs packed = shrinkGlyphs(coverage, width, {{0, 0, 8, 8}, {10, 0, 8, 8}}, 0.25);
  ASSERT_EQ(packed.to.size(), 2u);
  const Image& t = packed.texels;
  auto alpha = [&](int x, int y) {
    return t.rgba[(static_cast<std::size_t>(y) * t.width + x) * 4 + 3];
  };
  for (const TexelBox& box : packed.to) {
    EXPECT_EQ(box.width, 2);
    EXPECT_EQ(box.height, 2);
    // Nothing in the texels around the box.
    for (int x = box.x - 1; x <= box.x + box.width; ++x) {
      EXPECT_EQ(alpha(x, box.y - 1), 0);
      EXPECT_EQ(alpha(x, box.y + box.height), 0);
    }
    EXPECT_EQ(alpha(box.x - 1, box.y), 0);
    EXPECT_EQ(alpha(box.x + box.width, box.y), 0);
  }
  EXPECT_EQ(alpha(packed.to[0].x, packed.to[0].y), 255);
  EXPECT_EQ(alpha(packed.to[0].x + 1, packed.to[0].y + 1), 255);
  EXPECT_EQ(alpha(packed.to[1].x, packed.to[1].y), 200);
  EXPECT_EQ(alpha(packed.to[1].x + 1, packed.to[1].y), 40);
  for (std::size_t i = 0; i < t.rgba.size(); i += 4)
    ASSERT_EQ(t.rgba[i + 1], 255) << "texel " << i / 4;
}

}  // namespace
}  // namespace bf
