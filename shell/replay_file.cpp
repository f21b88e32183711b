/*
 * Turns a Replay into a checksummed run of bytes and back, and wraps the same bytes as text a
 * player can paste. Nothing in the bytes names a field, so encodeReplay and decodeReplay must go
 * through them in the same order, and a change to either needs the other changed with it. Decoding
 * settles the checksum and the format before it believes a field, then checks ranges, and unpacks
 * the input last. The text code adds only a prefix, base64url and a smaller size limit.
 */
#include "shell/replay_file.hpp"

#include <cstring>

#include "engine/byte_code.hpp"
#include "shell/pasted_code.hpp"
#include "shell/replay_packing.hpp"

namespace bf {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Three characters with no closing zero, so it must be used with its length.
constexpr char kMagic[] = {'B', 'F', 'R'};
// 2: the input packed (see replay_packing); 1 kept it as recorded.
constexpr std::uint8_t kFormat = 2;
constexpr const char* kNotAReplay = "That is not a replay";
constexpr const char* kDamaged = "That replay is damaged";
constexpr const char* kNewer = "That replay is from a newer version of the game";
constexpr const char* kOlder =
    "This replay was recorded by an older version of the game; it cannot be played";
constexpr std::size_t kMaxLayoutBytes = 64 << 10;
// Half an hour of the busiest input, as recorded, is well below this.
constexpr std::size_t kMaxInputBytes = 4 << 20;

// Low byte first whatever the machine's own order: 0x0102 goes out as 02 01 and six zeros.
void putWord(Bytes& out, std::uint64_t v) {
  for (int k = 0; k < 8; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// Keeps the exact bits, so a clock time comes back without rounding.
void putDouble(Bytes& out, double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  putWord(out, bits);
}

// The length goes first, as Reader::span expects.
void putBytes(Bytes& out, const void* data, std::size_t n) {
  putVarint(out, n);
  const auto* p = static_cast<const std::uint8_t*>(data);
  out.insert(out.end(), p, p + n);
}

// Reads the fields back, refusing to run past the end.
class Reader {
 public:
  Reader(std::string_view bytes) : b_(bytes) {}
  bool ok() const { return ok_; }
  bool done() const { return at_ == b_.size(); }
  // Past the end it gives 0, which has no continuation bit, so a varint cut short stops there too.
  std::uint8_t byte() {
    if (at_ >= b_.size()) return fail(), 0;
    return static_cast<std::uint8_t>(b_[at_++]);
  }
  // Seven bits a byte, lowest first, the high bit meaning more follow: AC 02 is 44 + (2 << 7) =
  // 300. Ten bytes that all ask for more are a failure.
  std::uint64_t varint() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t c = byte();
      v |= static_cast<std::uint64_t>(c & 0x7f) << shift;
      if ((c & 0x80) == 0) return v;
    }
    return fail(), 0;
  }
  std::uint64_t word() {
    std::uint64_t v = 0;
    for (int k = 0; k < 8; ++k) v |= static_cast<std::uint64_t>(byte()) << (8 * k);
    return v;
  }
  double real() {
    const std::uint64_t bits = word();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (v != v) fail();  // no field is ever NaN
    return v;
  }
  // The view points into the bytes being read, so a caller copies what must outlive them. The
  // length is compared with what is left, not added to at_, where a huge one could wrap round.
  std::string_view span(std::size_t limit) {
    const std::uint64_t n = varint();
    if (n > limit || n > b_.size() - at_) return fail(), std::string_view();
    const std::string_view s = b_.substr(at_, n);
    at_ += n;
    return s;
  }

 private:
  // Failure lasts: every later read gives zero or an empty span, so a caller may read several
  // fields and ask once. It also makes done() true, so done() means nothing without ok().
  void fail() {
    ok_ = false;
    at_ = b_.size();
  }
  std::string_view b_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

ReplayRead refused(const char* why) {
  return {std::nullopt, why};
}

}  // namespace

std::uint32_t layoutHashOf(std::string_view layout) {
  return crc32(reinterpret_cast<const std::uint8_t*>(layout.data()), layout.size());
}

std::vector<std::uint8_t> encodeReplay(const Replay& r) {
  Bytes out(std::begin(kMagic), std::end(kMagic));
  out.push_back(kFormat);
  putVarint(out, static_cast<std::uint64_t>(r.rules));
  // A won My level with the clock running gives 1 + 2 = 3.
  out.push_back(
      static_cast<std::uint8_t>((r.myLevel ? 1 : 0) | (r.won ? 2 : 0) | (r.clockPaused ? 4 : 0)));
  putVarint(out, static_cast<std::uint64_t>(r.level));
  // A campaign level leaves its layout out and is known by number and hash alone.
  putBytes(out, r.myLevel ? r.layout.data() : "", r.myLevel ? r.layout.size() : 0);
  putWord(out, r.layoutHash);
  putVarint(out, static_cast<std::uint64_t>(r.visit.start.clockFrames));
  for (std::uint64_t w : r.visit.start.random) putWord(out, w);
  putVarint(out, r.visit.seeds.size());
  for (std::uint64_t s : r.visit.seeds) putWord(out, s);
  putDouble(out, r.clockPausedAt);
  putDouble(out, r.clockPausedTotal);
  putVarint(out, static_cast<std::uint64_t>(r.endFrame));
  putDouble(out, static_cast<double>(r.score));
  putVarint(out, static_cast<std::uint64_t>(r.stars));
  putWord(out, r.endHash);
  putVarint(out, static_cast<std::uint64_t>(r.visit.input.frames()));
  // The unpacked size has to travel too, since unpackBytes must be told how many bytes to produce.
  putVarint(out, r.visit.input.bytes().size());
  const Bytes packed = packBytes(r.visit.input.bytes());
  putBytes(out, packed.data(), packed.size());
  // Covers everything before it, the magic included, so it has to be added last.
  const std::uint32_t crc = crc32(out.data(), out.size());
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(crc >> (8 * k)));
  return out;
}

ReplayRead decodeReplay(std::string_view bytes) {
  // Eight bytes are the least that hold the magic, a format byte and the checksum.
  if (bytes.size() < 8 || bytes.substr(0, 3) != std::string_view(kMagic, 3))
    return refused(kNotAReplay);
  if (bytes.size() > kMaxReplayFileBytes) return refused(kDamaged);
  const std::size_t body = bytes.size() - 4;
  std::uint32_t stored = 0;
  for (int k = 0; k < 4; ++k)
    stored |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[body + k])) << (8 * k);
  if (crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), body) != stored)
    return refused(kDamaged);
  Reader in(bytes.substr(3, body - 3));
  // Looked at only after the checksum, so a flipped bit here reads as damage and not as another
  // version.
  const std::uint8_t format = in.byte();
  if (format == 0) return refused(kDamaged);
  if (format > kFormat) return refused(kNewer);
  if (format < kFormat) return refused(kOlder);
  Replay r;
  const std::uint64_t rules = in.varint();
  // Only the range is checked; the number is handed back without being compared with
  // kRulesVersion.
  if (rules == 0 || rules > 1000000) return refused(kDamaged);
  r.rules = static_cast<int>(rules);
  const std::uint8_t flags = in.byte();
  if (flags > 7) return refused(kDamaged);
  r.myLevel = (flags & 1) != 0;
  r.won = (flags & 2) != 0;
  r.clockPaused = (flags & 4) != 0;
  const std::uint64_t level = in.varint();
  if (level == 0 || level > 9999) return refused(kDamaged);
  r.level = static_cast<int>(level);
  r.layout = std::string(in.span(kMaxLayoutBytes));
  r.layoutHash = static_cast<std::uint32_t>(in.word());
  const std::uint64_t clock = in.varint();
  if (clock > (1ull << 40)) return refused(kDamaged);
  r.visit.start.clockFrames = static_cast<long>(clock);
  for (std::uint64_t& w : r.visit.start.random) w = in.word();
  const std::uint64_t seeds = in.varint();
  // Bounded before the loop, so a false count cannot make the list grow.
  if (seeds > 32) return refused(kDamaged);
  for (std::uint64_t i = 0; i < seeds && in.ok(); ++i) r.visit.seeds.push_back(in.word());
  r.clockPausedAt = in.real();
  r.clockPausedTotal = in.real();
  const std::uint64_t endFrame = in.varint();
  const double score = in.real();
  const std::uint64_t stars = in.varint();
  r.endHash = in.word();
  const std::uint64_t frames = in.varint();
  const std::uint64_t inputBytes = in.varint();
  const std::string_view packed = in.span(kMaxReplayFileBytes);
  // Judges all the reads since the seeds at once, and must stay ahead of the casts and of
  // unpackBytes, which reserves inputBytes up front. Bytes left over after the last field are
  // refused as well.
  if (!in.ok() || !in.done() || !isScore(score) || stars > 3 || frames > (1ull << 24) ||
      endFrame > frames || inputBytes > kMaxInputBytes)
    return refused(kDamaged);
  if (r.myLevel && layoutHashOf(r.layout) != r.layoutHash) return refused(kDamaged);
  r.endFrame = static_cast<long>(endFrame);
  r.score = static_cast<Score>(score);
  r.stars = static_cast<int>(stars);
  auto input = unpackBytes(packed, static_cast<std::size_t>(inputBytes));
  if (!input) return refused(kDamaged);
  auto record = InputRecord::fromBytes(std::move(*input), static_cast<long>(frames));
  if (!record) return refused(kDamaged);
  r.visit.input = std::move(*record);
  return {std::move(r), ""};
}

// The limit is on the bytes before base64url: 3000 of them become 4000 characters, and the prefix
// makes 4004.
std::optional<std::string> replayCode(const Replay& replay) {
  const Bytes bytes = encodeReplay(replay);
  if (bytes.size() > kMaxReplayCodeBytes) return std::nullopt;
  return kReplayCodePrefix + toBase64Url(bytes);
}

// Tests the prefix alone, after cleaning: "Replay code: bfr-ab" passes, though what follows may
// not decode.
bool looksLikeReplayCode(std::string_view pasted) {
  return cleanPastedCode(pasted).rfind(kReplayCodePrefix, 0) == 0;
}

ReplayRead decodeReplayCode(std::string_view pasted) {
  const std::string code = cleanPastedCode(pasted);
  if (code.rfind(kReplayCodePrefix, 0) != 0) return refused("That is not a replay code");
  // The 4 is the length of kReplayCodePrefix and must change with it.
  const auto bytes = fromBase64Url(std::string_view(code).substr(4));
  if (!bytes || bytes->size() > kMaxReplayCodeBytes) return refused("That replay code is damaged");
  ReplayRead read = decodeReplay({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
  if (!read.replay) read.error = "That replay code is damaged";
  return read;
}

}  // namespace bf
