#include "engine/font.hpp"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/services.hpp"

namespace bf {

namespace {

// Pixel heights of the four fonts in logical units, named by point size.
constexpr float kPixelHeights[kFontCount] = {26, 34, 50, 66};
constexpr int kDensity = 2;

// Decodes one UTF-8 character, advancing `i`; bad bytes come out as '?'.
unsigned nextCodepoint(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  if ((c & 0xE0) == 0xC0 && i < s.size()) {
    const auto d = static_cast<unsigned char>(s[i++]);
    return ((c & 0x1Fu) << 6) | (d & 0x3Fu);
  }
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return '?';
}

}  // namespace

bool Font::bake(const std::vector<std::uint8_t>& ttf, float pixelHeight, int density) {
  density_ = density;
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) return false;
  const float px = pixelHeight * static_cast<float>(density);
  atlasWidth_ = 1024;
  atlasHeight_ = 64;
  std::vector<stbtt_packedchar> packed(kLast - kFirst + 1);
  for (;; atlasHeight_ *= 2) {  // grow until every glyph fits
    atlas_.assign(static_cast<std::size_t>(atlasWidth_) * atlasHeight_, 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, atlas_.data(), atlasWidth_, atlasHeight_, 0, 2, nullptr))
      return false;
    stbtt_PackSetOversampling(&pack, 1, 1);
    const int ok =
        stbtt_PackFontRange(&pack, ttf.data(), 0, px, kFirst, kLast - kFirst + 1, packed.data());
    stbtt_PackEnd(&pack);
    if (ok) break;
    if (atlasHeight_ >= 4096) return false;
  }
  const float inv = 1.0f / static_cast<float>(density);
  for (unsigned c = kFirst; c <= kLast; ++c) {
    const stbtt_packedchar& p = packed[c - kFirst];
    Glyph& g = glyphs_[c - kFirst];
    g.x0 = p.xoff * inv;
    g.y0 = p.yoff * inv;
    g.x1 = p.xoff2 * inv;
    g.y1 = p.yoff2 * inv;
    g.advance = p.xadvance * inv;
    g.u0 = p.x0;
    g.v0 = p.y0;
    g.u1 = p.x1;
    g.v1 = p.y1;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  ascent_ = static_cast<float>(ascent) * scale;
  lineHeight_ = static_cast<float>(ascent - descent) * scale;
  return true;
}

const Glyph* Font::glyph(unsigned codepoint) const {
  if (codepoint < kFirst || codepoint > kLast) codepoint = '?';
  return &glyphs_[codepoint - kFirst];
}

float Font::lineWidth(std::string_view line) const {
  float w = 0;
  for (std::size_t i = 0; i < line.size();) w += glyph(nextCodepoint(line, i))->advance;
  return w;
}

bool FontBank::load(const std::string& ttfPath, Log& log) {
  std::ifstream in(ttfPath, std::ios::binary);
  std::vector<std::uint8_t> ttf((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  if (ttf.empty()) {
    log.error("The game's font is missing: " + ttfPath);
    return false;
  }
  for (int i = 0; i < kFontCount; ++i)
    if (!fonts_[i].bake(ttf, kPixelHeights[i], kDensity)) {
      log.error("The game's font could not be read: " + ttfPath);
      return false;
    }
  loaded_ = true;
  return true;
}

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == '#') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return lines;
}

}  // namespace bf
