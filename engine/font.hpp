#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace bf {

class Log;

enum class FontId { font18pt = 0, font24 = 1, font36 = 2, font48 = 3 };
constexpr int kFontCount = 4;

struct Glyph {
  // Placement in logical units from the pen position on the baseline.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float advance = 0;
  // Texture coordinates in atlas pixels.
  int u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// One font size rasterised once into an 8-bit coverage atlas, covering
// printable ASCII and Latin-1.
class Font {
 public:
  bool bake(std::shared_ptr<const std::vector<std::uint8_t>> ttf, float pixelHeight, int density);

  const Glyph* glyph(unsigned codepoint) const;
  float lineHeight() const { return lineHeight_; }
  float ascent() const { return ascent_; }
  float lineWidth(std::string_view line) const;
  int density() const { return density_; }

  int atlasWidth() const { return atlasWidth_; }
  int atlasHeight() const { return atlasHeight_; }
  // Baked again if it was let go.
  const std::vector<std::uint8_t>& atlas() const {
    if (atlas_.empty() && ttf_ != nullptr) bakeAgain();
    return atlas_;
  }
  // The atlas's memory given back where its glyphs are kept elsewhere (a
  // window's texture of them, at the size they are drawn): a few MB.
  void letAtlasGo() const {
    atlas_.clear();
    atlas_.shrink_to_fit();
  }

 private:
  static constexpr unsigned kFirst = 32, kLast = 255;
  std::array<Glyph, kLast - kFirst + 1> glyphs_{};
  float lineHeight_ = 0, ascent_ = 0;
  int density_ = 1;
  int atlasWidth_ = 0, atlasHeight_ = 0;
  mutable std::vector<std::uint8_t> atlas_;
  std::shared_ptr<const std::vector<std::uint8_t>> ttf_;
  float pixelHeight_ = 0;
  void bakeAgain() const;
};

// The game's four fonts, named by size.
class FontBank {
 public:
  // Baking the four sizes takes a while; a program that has other things to
  // do before it first draws text may have it done beside it (where threads
  // exist), and the first use waits for it. The bank is used from one thread.
  enum class Baking { Now, Beside };

  FontBank() = default;
  ~FontBank();
  // A bank moves once its baking is done.
  FontBank(FontBank&& other) noexcept { *this = std::move(other); }
  FontBank& operator=(FontBank&& other) noexcept;

  // Reads the font file at once (false if it cannot be read) and bakes it.
  bool load(const std::string& ttfPath, Log& log, Baking baking = Baking::Now);
  const Font& get(FontId id) const {
    finishBaking();
    return fonts_[static_cast<int>(id)];
  }
  bool loaded() const {
    finishBaking();
    return loaded_;
  }

 private:
  void bake(const std::vector<std::uint8_t>& ttf);
  void finishBaking() const {
    if (baker_.joinable()) joinBaker();
  }
  void joinBaker() const;

  std::array<Font, kFontCount> fonts_;
  bool loaded_ = false;
  mutable std::thread baker_;
  Log* log_ = nullptr;
  std::string path_;
};

// Splits a text at '#', the game's line break.
std::vector<std::string_view> splitLines(std::string_view text);

// Calls f(line) for each of those lines, in order, without making a list.
template <class F>
void forEachLine(std::string_view text, F&& f) {
  for (std::size_t start = 0;;) {
    const std::size_t hash = text.find('#', start);
    f(text.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start));
    if (hash == std::string_view::npos) return;
    start = hash + 1;
  }
}

}  // namespace bf
