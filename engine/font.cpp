#include "engine/font.hpp"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>

#include "engine/file_read.hpp"
#include "engine/services.hpp"

namespace bf {

namespace {

// Pixel heights of the four fonts in logical units, named by point size.
constexpr float kPixelHeights[kFontCount] = {26, 34, 50, 66};
constexpr int kDensity = 2;
constexpr int kPadding = 2;  // texels between glyphs in the atlas
constexpr std::size_t kFontMaxBytes = 32 << 20;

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

// Packs the glyph boxes into ever taller atlases until they fit, and only
// then draws the glyphs, once, into the one that does.
bool Font::bake(std::shared_ptr<const std::vector<std::uint8_t>> file, float pixelHeight,
                int density) {
  ttf_ = std::move(file);
  pixelHeight_ = pixelHeight;
  const std::vector<std::uint8_t>& ttf = *ttf_;
  density_ = density;
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) return false;
  const float px = pixelHeight * static_cast<float>(density);
  atlasWidth_ = 1024;
  std::vector<stbtt_packedchar> packed(kLast - kFirst + 1);
  stbtt_pack_range range{};
  range.font_size = px;
  range.first_unicode_codepoint_in_range = kFirst;
  range.num_chars = kLast - kFirst + 1;
  range.chardata_for_range = packed.data();
  std::vector<stbrp_rect> rects(kLast - kFirst + 1);
  for (atlasHeight_ = 64;; atlasHeight_ *= 2) {
    if (atlasHeight_ > 4096) return false;
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, nullptr, atlasWidth_, atlasHeight_, 0, kPadding, nullptr))
      return false;
    stbtt_PackSetOversampling(&pack, 1, 1);
    const int n = stbtt_PackFontRangesGatherRects(&pack, &info, &range, 1, rects.data());
    stbtt_PackFontRangesPackRects(&pack, rects.data(), n);
    const bool fits = std::all_of(rects.begin(), rects.begin() + n,
                                  [](const stbrp_rect& r) { return r.was_packed != 0; });
    if (fits) {
      atlas_.assign(static_cast<std::size_t>(atlasWidth_) * atlasHeight_, 0);
      pack.pixels = atlas_.data();
      const int ok = stbtt_PackFontRangesRenderIntoRects(&pack, &info, &range, 1, rects.data());
      stbtt_PackEnd(&pack);
      if (!ok) return false;
      break;
    }
    stbtt_PackEnd(&pack);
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
  // The packer fills the atlas from the top; the empty rows below the last
  // glyph (and its padding) are dropped, a third of the memory of the
  // larger fonts.
  int usedRows = 0;
  for (const Glyph& g : glyphs_) usedRows = std::max(usedRows, g.v1 + kPadding);
  atlasHeight_ = std::min(atlasHeight_, std::max(1, usedRows));
  atlas_.resize(static_cast<std::size_t>(atlasWidth_) * atlasHeight_);
#ifndef __EMSCRIPTEN__     // the browser's page has no room for the code
  atlas_.shrink_to_fit();  // else the memory of the rows dropped stays held
#endif
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  ascent_ = static_cast<float>(ascent) * scale;
  lineHeight_ = static_cast<float>(ascent - descent) * scale;
  return true;
}

// The same font file and size bake the same atlas and glyphs again.
void Font::bakeAgain() const {
  const_cast<Font*>(this)->bake(ttf_, pixelHeight_, density_);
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

FontBank::~FontBank() {
  finishBaking();
}

FontBank& FontBank::operator=(FontBank&& other) noexcept {
  finishBaking();
  other.finishBaking();
  fonts_ = std::move(other.fonts_);
  loaded_ = other.loaded_;
  log_ = other.log_;
  path_ = std::move(other.path_);
  return *this;
}

bool FontBank::load(const std::string& ttfPath, Log& log, Baking baking) {
  finishBaking();
  log_ = &log;
  path_ = ttfPath;
  const FileRead read = readRegularFile(ttfPath, kFontMaxBytes);
  if (read.unreadable()) {
    log.error("The game's font cannot be read: " + ttfPath + ": " + read.problem);
    return false;
  }
  if (read.text.empty()) {
    log.error("The game's font is missing: " + ttfPath);
    return false;
  }
  std::vector<std::uint8_t> ttf(read.text.begin(), read.text.end());
#ifdef __EMSCRIPTEN__
  baking = Baking::Now;  // the web build has no threads
#endif
  if (baking == Baking::Beside) {
    baker_ = std::thread([this, ttf = std::move(ttf)] { bake(ttf); });
    return true;
  }
  bake(ttf);
  if (!loaded_) log.error("The game's font could not be read: " + ttfPath);
  return loaded_;
}

// On the baking thread when baked beside: it touches nothing but the fonts
// until it is joined.
void FontBank::bake(const std::vector<std::uint8_t>& ttf) {
  loaded_ = false;
  const auto file = std::make_shared<const std::vector<std::uint8_t>>(ttf);
  for (int i = 0; i < kFontCount; ++i)
    if (!fonts_[i].bake(file, kPixelHeights[i], kDensity)) return;
  loaded_ = true;
}

void FontBank::joinBaker() const {
  baker_.join();
  if (!loaded_ && log_ != nullptr) log_->error("The game's font could not be read: " + path_);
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
