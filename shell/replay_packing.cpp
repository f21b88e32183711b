#include "shell/replay_packing.hpp"

#include <array>
#include <memory>

namespace bf {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Probabilities are of a 0 bit, out of 1 << kProbBits; each bit seen moves
// its probability 1/2^kAdapt of the way toward it.
constexpr int kProbBits = 11;
constexpr std::uint16_t kHalf = 1 << (kProbBits - 1);
constexpr int kAdapt = 4;
constexpr std::uint32_t kTop = 1u << 24;

// For each byte before, the probabilities of the bits of the next one, as
// a tree from its high bit down.
struct Model {
  std::array<std::array<std::uint16_t, 256>, 256> p;
  Model() {
    for (auto& row : p) row.fill(kHalf);
  }
};

void learn(std::uint16_t& p, int bit) {
  if (bit == 0)
    p = static_cast<std::uint16_t>(p + (((1 << kProbBits) - p) >> kAdapt));
  else
    p = static_cast<std::uint16_t>(p - (p >> kAdapt));
}

class Encoder {
 public:
  void bit(std::uint16_t& p, int b) {
    const std::uint32_t bound = (range_ >> kProbBits) * p;
    if (b == 0) {
      range_ = bound;
    } else {
      low_ += bound;
      range_ -= bound;
    }
    learn(p, b);
    while (range_ < kTop) {
      range_ <<= 8;
      shiftLow();
    }
  }
  Bytes finish() {
    for (int i = 0; i < 5; ++i) shiftLow();
    return std::move(out_);
  }

 private:
  // Writes the top byte of low, once a carry into it can no longer come.
  void shiftLow() {
    if (static_cast<std::uint32_t>(low_) < 0xff000000u || (low_ >> 32) != 0) {
      const auto carry = static_cast<std::uint8_t>(low_ >> 32);
      std::uint8_t held = cache_;
      do {
        out_.push_back(static_cast<std::uint8_t>(held + carry));
        held = 0xff;
      } while (--cacheSize_ != 0);
      cache_ = static_cast<std::uint8_t>(low_ >> 24);
    }
    ++cacheSize_;
    low_ = (low_ & 0x00ffffffu) << 8;
  }
  std::uint64_t low_ = 0;
  std::uint32_t range_ = 0xffffffffu;
  std::uint8_t cache_ = 0;
  std::uint64_t cacheSize_ = 1;
  Bytes out_;
};

class Decoder {
 public:
  explicit Decoder(std::string_view in) : in_(in) {
    for (int i = 0; i < 5; ++i) code_ = (code_ << 8) | next();
  }
  int bit(std::uint16_t& p) {
    const std::uint32_t bound = (range_ >> kProbBits) * p;
    int b = 0;
    if (code_ < bound) {
      range_ = bound;
    } else {
      code_ -= bound;
      range_ -= bound;
      b = 1;
    }
    learn(p, b);
    while (range_ < kTop) {
      range_ <<= 8;
      code_ = (code_ << 8) | next();
    }
    return b;
  }
  // Whether it read no further than the bytes it was given.
  bool inside() const { return at_ <= in_.size(); }

 private:
  std::uint32_t next() {
    const std::size_t at = at_++;
    return at < in_.size() ? static_cast<std::uint8_t>(in_[at]) : 0;
  }
  std::string_view in_;
  std::size_t at_ = 0;
  std::uint32_t code_ = 0;
  std::uint32_t range_ = 0xffffffffu;
};

}  // namespace

Bytes packBytes(const Bytes& bytes) {
  auto model = std::make_unique<Model>();
  Encoder enc;
  std::uint8_t before = 0;
  for (std::uint8_t byte : bytes) {
    auto& p = model->p[before];
    unsigned node = 1;
    for (int k = 7; k >= 0; --k) {
      const int b = (byte >> k) & 1;
      enc.bit(p[node], b);
      node = (node << 1) | static_cast<unsigned>(b);
    }
    before = byte;
  }
  return enc.finish();
}

std::optional<Bytes> unpackBytes(std::string_view packed, std::size_t size) {
  auto model = std::make_unique<Model>();
  Decoder dec(packed);
  Bytes out;
  out.reserve(size);
  std::uint8_t before = 0;
  for (std::size_t i = 0; i < size; ++i) {
    auto& p = model->p[before];
    unsigned node = 1;
    while (node < 256) node = (node << 1) | static_cast<unsigned>(dec.bit(p[node]));
    before = static_cast<std::uint8_t>(node);
    out.push_back(before);
    if (!dec.inside()) return std::nullopt;
  }
  // Only the packing's own bytes are taken, so a replay reads back to the
  // very bytes it was read from.
  if (packBytes(out) != Bytes(packed.begin(), packed.end())) return std::nullopt;
  return out;
}

}  // namespace bf
