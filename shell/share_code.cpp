#include "shell/share_code.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/byte_code.hpp"
#include "shell/pasted_code.hpp"

namespace bf {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kNotACode = "That is not a share code";
constexpr const char* kDamaged = "That share code is damaged";
constexpr const char* kNewer = "That share code is from a newer version of the game";
constexpr const char* kNoBricks = "That share code holds no bricks";
constexpr std::uint8_t kRunFlag = 0x80;
constexpr std::uint8_t kNewColourFlag = 0x10;
constexpr int kMaxRun = 127;
constexpr double kMaxColour = 16777215;

void putSigned(Bytes& out, std::int64_t v) {
  putVarint(out, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}

bool whole(double v, double low, double high) {
  return std::isfinite(v) && v == std::floor(v) && v >= low && v <= high;
}

// Reads the packed bytes, refusing to run past their end.
class Reader {
 public:
  Reader(const Bytes& bytes, std::size_t end) : bytes_(bytes), end_(end) {}
  bool done() const { return at_ == end_; }
  std::optional<std::uint8_t> byte() {
    if (at_ >= end_) return std::nullopt;
    return bytes_[at_++];
  }
  std::optional<std::uint64_t> varint() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const auto b = byte();
      if (!b) return std::nullopt;
      v |= static_cast<std::uint64_t>(*b & 0x7f) << shift;
      if ((*b & 0x80) == 0) return v;
    }
    return std::nullopt;
  }
  std::optional<std::int64_t> signedVarint() {
    const auto v = varint();
    if (!v) return std::nullopt;
    return static_cast<std::int64_t>(*v >> 1) ^ -static_cast<std::int64_t>(*v & 1);
  }

 private:
  const Bytes& bytes_;
  std::size_t end_;
  std::size_t at_ = 0;
};

std::uint8_t kindByte(const BrickRecord& b) {
  return static_cast<std::uint8_t>(b.type | static_cast<int>(b.effect) << 2);
}

bool sameKind(const BrickRecord& a, const BrickRecord& b) {
  return a.type == b.type && a.effect == b.effect && a.colour == b.colour;
}

// The packed layout: the colours, then each brick (or run of bricks).
Bytes pack(const std::vector<BrickRecord>& bricks) {
  std::vector<double> colours;
  for (const BrickRecord& b : bricks)
    if (std::find(colours.begin(), colours.end(), b.colour) == colours.end())
      colours.push_back(b.colour);
  Bytes out;
  putVarint(out, colours.size());
  for (double c : colours) putVarint(out, static_cast<std::uint64_t>(c));
  putVarint(out, bricks.size());
  double px = 0, py = 0, dx = 0, dy = 0;
  for (std::size_t i = 0; i < bricks.size();) {
    const BrickRecord& b = bricks[i];
    int run = 0;
    while (i > 0 && run < kMaxRun && i + run < bricks.size()) {
      const BrickRecord& r = bricks[i + run];
      const BrickRecord& before = bricks[i + run - 1];
      if (!sameKind(r, before) || r.x - before.x != dx || r.y - before.y != dy) break;
      ++run;
    }
    if (run > 0) {
      out.push_back(static_cast<std::uint8_t>(kRunFlag | run));
      px += dx * run;
      py += dy * run;
      i += static_cast<std::size_t>(run);
      continue;
    }
    const bool newColour = i == 0 || b.colour != bricks[i - 1].colour;
    out.push_back(static_cast<std::uint8_t>(kindByte(b) | (newColour ? kNewColourFlag : 0)));
    if (newColour)
      putVarint(out, static_cast<std::uint64_t>(
                         std::find(colours.begin(), colours.end(), b.colour) - colours.begin()));
    dx = b.x - px;
    dy = b.y - py;
    putSigned(out, static_cast<std::int64_t>(dx));
    putSigned(out, static_cast<std::int64_t>(dy));
    px = b.x;
    py = b.y;
    ++i;
  }
  return out;
}

// The bricks of a packed layout. Bricks outside the room, which the editor
// would not keep from a file either, are left out and counted.
std::optional<std::vector<BrickRecord>> unpack(Reader& in, int& leftOut) {
  const auto colourCount = in.varint();
  if (!colourCount || *colourCount > kMaxLevelBricks) return std::nullopt;
  std::vector<double> colours;
  for (std::uint64_t i = 0; i < *colourCount; ++i) {
    const auto c = in.varint();
    if (!c || *c > kMaxColour) return std::nullopt;
    colours.push_back(static_cast<double>(*c));
  }
  const auto count = in.varint();
  if (!count || *count > kMaxLevelBricks) return std::nullopt;
  std::vector<BrickRecord> bricks;
  double dx = 0, dy = 0;
  BrickRecord last;
  std::size_t seen = 0;
  const auto keep = [&] {
    ++seen;
    if (brickInRange(last.x, last.y))
      bricks.push_back(last);
    else
      ++leftOut;
  };
  while (seen < *count) {
    const auto token = in.byte();
    if (!token) return std::nullopt;
    if ((*token & kRunFlag) != 0) {
      const int run = *token & ~kRunFlag;
      if (seen == 0 || run == 0 || seen + static_cast<std::size_t>(run) > *count)
        return std::nullopt;
      for (int k = 0; k < run; ++k) {
        last.x += dx;
        last.y += dy;
        keep();
      }
      continue;
    }
    if ((*token & 0x60) != 0) return std::nullopt;
    last.type = *token & 3;
    last.effect = static_cast<BrickEffect>((*token >> 2) & 3);
    if ((*token & kNewColourFlag) != 0) {
      const auto index = in.varint();
      if (!index || *index >= colours.size()) return std::nullopt;
      last.colour = colours[*index];
    } else if (seen == 0) {
      return std::nullopt;
    }
    const auto sx = in.signedVarint(), sy = in.signedVarint();
    if (!sx || !sy) return std::nullopt;
    dx = static_cast<double>(*sx);
    dy = static_cast<double>(*sy);
    last.x += dx;
    last.y += dy;
    keep();
  }
  if (!in.done()) return std::nullopt;
  return bricks;
}

ShareCodeRead failure(const char* why) {
  return {{}, why, 0};
}

}  // namespace

bool looksLikeShareCode(std::string_view answer) {
  return cleanPastedCode(answer).rfind(kShareCodePrefix, 0) == 0;
}

std::optional<std::string> encodeShareCode(const std::vector<BrickRecord>& bricks) {
  if (bricks.size() > kMaxLevelBricks) return std::nullopt;
  for (const BrickRecord& b : bricks)
    if (!whole(b.x, kLevelMinX, kLevelMaxX) || !whole(b.y, kLevelMinY, kLevelMaxY) ||
        !whole(b.colour, 0, kMaxColour) || b.type < 0 || b.type > 3)
      return std::nullopt;
  return wrapShareCode(pack(bricks), kShareCodeVersion);
}

std::string wrapShareCode(const std::vector<std::uint8_t>& packed, int version) {
  Bytes bytes;
  bytes.reserve(packed.size() + 5);
  bytes.push_back(static_cast<std::uint8_t>(version));
  bytes.insert(bytes.end(), packed.begin(), packed.end());
  const std::uint32_t crc = crc32(bytes.data(), bytes.size());
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<std::uint8_t>(crc >> shift));
  return kShareCodePrefix + toBase64Url(bytes);
}

ShareCodeRead decodeShareCode(std::string_view pasted) {
  const std::string code = cleanPastedCode(pasted);
  if (code.rfind(kShareCodePrefix, 0) != 0) return failure(kNotACode);
  const auto bytes = fromBase64Url(code.substr(3));
  if (!bytes || bytes->size() < 5) return failure(kDamaged);
  const std::size_t body = bytes->size() - 4;
  std::uint32_t stored = 0;
  for (std::size_t k = 0; k < 4; ++k) stored = stored << 8 | (*bytes)[body + k];
  if (crc32(bytes->data(), body) != stored) return failure(kDamaged);
  // No code was ever written with a version before the first.
  if ((*bytes)[0] < kShareCodeVersion) return failure(kDamaged);
  if ((*bytes)[0] > kShareCodeVersion) return failure(kNewer);
  Bytes payload(bytes->begin() + 1, bytes->begin() + static_cast<std::ptrdiff_t>(body));
  Reader in(payload, payload.size());
  int leftOut = 0;
  auto bricks = unpack(in, leftOut);
  if (!bricks) return failure(kDamaged);
  // Like an empty grid, which the editor would not share.
  if (bricks->empty()) return failure(kNoBricks);
  return {std::move(*bricks), "", leftOut};
}

}  // namespace bf
