/*
 * Compresses a byte buffer into a zlib stream. tokenise() turns the input into literals and back
 * references with the help of Matcher, and zlibCompress() cuts the token list into blocks. For
 * each block writeBlock() counts symbols, builds Huffman codes fitted to them, writes the code
 * lengths and then the tokens. Everything passes through one BitWriter, whose partial byte carries
 * over from block to block and is padded only before the closing checksum.
 */
#include "deflate.hpp"

#include <algorithm>
#include <array>
#include <queue>

namespace art {

namespace {

constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kHashBits = 15;
// Caps the candidates tried per position, so that repetitive data cannot make the search crawl.
constexpr int kMaxChain = 1024;
constexpr std::size_t kTokensPerBlock = 1 << 16;

// A match length is sent as a slot symbol, 257 plus the index here, followed by extra bits for the
// remainder. Length 20 falls in slot 12 (base 19), so it becomes symbol 269 and the value 1 in two
// bits.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distances work the same way with their own code: 100 falls in slot 13 (base 97) and carries 3 in
// five extra bits.
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order the format prescribes for sending the run-length code's own lengths; it puts seldom
// used ones last, so that writeCodes() can cut them off.
constexpr std::array<int, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                  11, 4,  12, 3, 13, 2, 14, 1, 15};

// A literal byte (distance 0) or a back reference.
struct Token {
  // The byte itself for a literal, otherwise the match length.
  std::uint16_t value;
  std::uint16_t distance;
};

// Packs bits into bytes starting at the least significant end. Between calls fewer than 8 bits
// wait in the buffer, so up to 32 more always fit.
class BitWriter {
 public:
  // Bits above `count` must be zero, since they would be merged into whatever is written next.
  void put(std::uint32_t bits, int count) {
    buffer_ |= static_cast<std::uint64_t>(bits) << filled_;
    filled_ += count;
    while (filled_ >= 8) {
      bytes_.push_back(static_cast<std::uint8_t>(buffer_ & 0xff));
      buffer_ >>= 8;
      filled_ -= 8;
    }
  }
  // Huffman codes go most significant bit first.
  void putCode(std::uint32_t code, int count) {
    // put() sends the low bit first, so the code is mirrored: 110 becomes 011.
    std::uint32_t reversed = 0;
    for (int i = 0; i < count; ++i) reversed |= ((code >> i) & 1u) << (count - 1 - i);
    put(reversed, count);
  }
  void flush() {
    // Pads with zero bits to a whole byte and does nothing when already aligned.
    if (filled_ > 0) put(0, 8 - filled_);
  }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint64_t buffer_ = 0;
  int filled_ = 0;
};

// Needs a length of at least 3; anything smaller would walk off the front of the table.
int lengthSlot(int length) {
  int slot = 28;
  while (kLengthBase[slot] > length) --slot;
  return slot;
}

// Needs a distance of at least 1, for the same reason.
int distanceSlot(int distance) {
  int slot = 29;
  while (kDistanceBase[slot] > distance) --slot;
  return slot;
}

// Reads three bytes, so callers check first that so many are left. The top bits of the product are
// kept because they are the best mixed.
std::uint32_t hash3(const std::uint8_t* p) {
  const std::uint32_t v =
      (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
  return (v * 2654435761u) >> (32 - kHashBits);
}

// Finds earlier occurrences through hash chains. head_ holds the newest position for each hash,
// and previous_ links each position to the next older one with the same hash, with -1 as the end.
// previous_ is a ring of one window, so old links get overwritten. Positions must be inserted in
// ascending order.
class Matcher {
 public:
  Matcher(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size), head_(1 << kHashBits, -1), previous_(kWindow, -1) {}

  void insert(std::size_t at) {
    if (at + kMinMatch > size_) return;
    const std::uint32_t h = hash3(data_ + at);
    previous_[at % kWindow] = head_[h];
    head_[h] = static_cast<std::int32_t>(at);
  }

  // The longest earlier match for the bytes at `at`: {length, distance}.
  std::pair<int, int> longest(std::size_t at) const {
    if (at + kMinMatch > size_) return {0, 0};
    const int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, size_ - at));
    int bestLength = 0, bestDistance = 0;
    std::int32_t candidate = head_[hash3(data_ + at)];
    for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
      const auto distance = static_cast<int>(at - static_cast<std::size_t>(candidate));
      // Candidates only get older along the chain, so the first one too far back ends the search.
      if (distance > kWindow - 1 || distance <= 0) break;
      const std::uint8_t* a = data_ + candidate;
      const std::uint8_t* b = data_ + at;
      // A longer match must also agree at index bestLength, so this one comparison rejects most
      // losers cheaply. The index stays in range because reaching the limit leaves the loop.
      if (a[bestLength] == b[bestLength]) {
        // A match may run past `at` into its own output: in "aaaaaa" position 1 matches at
        // distance 1 with length 5.
        int n = 0;
        while (n < limit && a[n] == b[n]) ++n;
        if (n > bestLength) {
          bestLength = n;
          bestDistance = distance;
          if (n == limit) break;
        }
      }
      const std::int32_t next = previous_[static_cast<std::size_t>(candidate) % kWindow];
      if (next >= candidate) break;  // the slot was reused by a newer position
      candidate = next;
    }
    // Different triples can share a hash, so a candidate may agree on fewer than three bytes.
    if (bestLength < kMinMatch) return {0, 0};
    return {bestLength, bestDistance};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::vector<std::int32_t> head_;
  std::vector<std::int32_t> previous_;
};

// Each position enters the matcher once, and only after its own search, so a match never refers to
// itself.
std::vector<Token> tokenise(const std::uint8_t* data, std::size_t size) {
  std::vector<Token> tokens;
  Matcher matcher(data, size);
  std::size_t i = 0;
  while (i < size) {
    auto [length, distance] = matcher.longest(i);
    // Matches of 64 bytes or more are taken at once, without the second search.
    if (length > 0 && length < 64) {
      // Lazy matching: a better match one byte on is worth a literal now.
      matcher.insert(i);
      const auto next = matcher.longest(i + 1);
      // With a match of 4 here and 6 one byte on, this byte goes out as a literal and the loop
      // starts again from the next one. Only position i has been inserted by then, which is what
      // the next round expects.
      if (next.first > length) {
        tokens.push_back({data[i], 0});
        ++i;
        continue;
      }
      for (int k = 1; k < length; ++k) matcher.insert(i + k);
    } else {
      // The maximum with 1 covers a literal, which still has to be inserted.
      for (int k = 0; k < std::max(length, 1); ++k) matcher.insert(i + k);
    }
    if (length == 0) {
      tokens.push_back({data[i], 0});
      ++i;
    } else {
      tokens.push_back({static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(distance)});
      i += length;
    }
  }
  return tokens;
}

// Depths of the leaves of a Huffman tree over the used symbols; returns the
// deepest. Ties break by insertion order, so the tree is always the same.
int huffmanDepths(const std::vector<std::uint32_t>& frequency, const std::vector<std::size_t>& used,
                  std::vector<int>& lengths) {
  struct Node {
    std::uint64_t weight;
    int left, right;  // a leaf has left < 0 and its symbol in right
  };
  std::vector<Node> nodes;
  using Entry = std::pair<std::uint64_t, int>;
  // A min-heap of weight and node index; the index settles equal weights.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  for (std::size_t s : used) {
    nodes.push_back({frequency[s], -1, static_cast<int>(s)});
    queue.push({frequency[s], static_cast<int>(nodes.size() - 1)});
  }
  while (queue.size() > 1) {
    const auto a = queue.top();
    queue.pop();
    const auto b = queue.top();
    queue.pop();
    nodes.push_back({a.first + b.first, a.second, b.second});
    queue.push({a.first + b.first, static_cast<int>(nodes.size() - 1)});
  }
  int deepest = 0;
  // Walks the tree with an explicit stack. The queue must not be empty here, which codeLengths()
  // ensures by handling fewer than two used symbols itself.
  std::vector<std::pair<int, int>> stack{{queue.top().second, 0}};
  while (!stack.empty()) {
    const auto [index, depth] = stack.back();
    stack.pop_back();
    const Node& node = nodes[index];
    if (node.left < 0) {
      lengths[node.right] = depth;
      deepest = std::max(deepest, depth);
    } else {
      stack.push_back({node.left, depth + 1});
      stack.push_back({node.right, depth + 1});
    }
  }
  return deepest;
}

// Huffman code lengths no longer than `limit`; frequencies are flattened
// until the tree is shallow enough.
std::vector<int> codeLengths(std::vector<std::uint32_t> frequency, int limit) {
  std::vector<int> lengths(frequency.size(), 0);
  std::vector<std::size_t> used;
  for (std::size_t s = 0; s < frequency.size(); ++s)
    if (frequency[s] > 0) used.push_back(s);
  if (used.empty()) return lengths;
  if (used.size() == 1) {  // a lone code still needs a partner to be a valid tree
    lengths[used[0]] = 1;
    lengths[used[0] == 0 ? 1 : 0] = 1;
    return lengths;
  }
  // Halving while rounding up keeps every used symbol at 1 or more and evens out the weights: 1000
  // and 1 become 500 and 1. At worst all reach 1 and the tree is balanced, about 9 deep for 286
  // symbols, so the loop ends for the limits used here.
  while (huffmanDepths(frequency, used, lengths) > limit)
    for (std::size_t s : used) frequency[s] = (frequency[s] + 1) / 2;
  return lengths;
}

// Gives codes of equal length consecutive values in symbol order, so a decoder can rebuild them
// from the lengths alone. Lengths {2, 1, 3, 3} yield 10, 0, 110 and 111. No length may exceed 15.
std::vector<std::uint32_t> canonicalCodes(const std::vector<int>& lengths) {
  std::array<std::uint32_t, 16> count{};
  for (int l : lengths)
    if (l > 0) ++count[l];
  std::array<std::uint32_t, 16> next{};
  std::uint32_t code = 0;
  for (int bits = 1; bits < 16; ++bits) {
    code = (code + count[bits - 1]) << 1;
    next[bits] = code;
  }
  std::vector<std::uint32_t> codes(lengths.size(), 0);
  for (std::size_t s = 0; s < lengths.size(); ++s)
    if (lengths[s] > 0) codes[s] = next[lengths[s]]++;
  return codes;
}

// `lengths` must stay declared before `codes`: members are initialised in that order, and the
// codes are computed from the stored lengths after `l` has been moved from.
struct Code {
  std::vector<int> lengths;
  std::vector<std::uint32_t> codes;

  explicit Code(std::vector<int> l) : lengths(std::move(l)), codes(canonicalCodes(lengths)) {}
  void write(BitWriter& out, std::size_t symbol) const {
    out.putCode(codes[symbol], lengths[symbol]);
  }
};

// Run-length codes (0..18) for a list of code lengths: {symbol, extra bits}.
std::vector<std::pair<int, int>> runLengths(const std::vector<int>& lengths) {
  std::vector<std::pair<int, int>> out;
  std::size_t i = 0;
  while (i < lengths.size()) {
    const int value = lengths[i];
    std::size_t run = 1;
    while (i + run < lengths.size() && lengths[i + run] == value) ++run;
    i += run;
    if (value == 0) {
      // 150 zeros become an 18 for 138 of them (extra 127) and another 18 for the remaining 12
      // (extra 1).
      while (run >= 11) {
        const std::size_t take = std::min<std::size_t>(run, 138);
        out.push_back({18, static_cast<int>(take - 11)});
        run -= take;
      }
      if (run >= 3) {
        out.push_back({17, static_cast<int>(run - 3)});
        run = 0;
      }
      for (; run > 0; --run) out.push_back({0, 0});
    } else {
      // Symbol 16 repeats the length before it, so the value itself goes first. Nine 5s become a
      // 5, a 16 for six more (extra 3) and two plain 5s.
      out.push_back({value, 0});
      --run;
      while (run >= 3) {
        const std::size_t take = std::min<std::size_t>(run, 6);
        out.push_back({16, static_cast<int>(take - 3)});
        run -= take;
      }
      for (; run > 0; --run) out.push_back({value, 0});
    }
  }
  return out;
}

// The block header: both codes' lengths, run-length coded under a third code.
void writeCodes(BitWriter& out, const Code& literals, const Code& distances) {
  // Trailing unused symbols are dropped, but not below the format's minimum of 257 and 1, because
  // the counts are sent with those subtracted.
  std::size_t literalCount = 286, distanceCount = 30;
  while (literalCount > 257 && literals.lengths[literalCount - 1] == 0) --literalCount;
  while (distanceCount > 1 && distances.lengths[distanceCount - 1] == 0) --distanceCount;
  std::vector<int> all(literals.lengths.begin(), literals.lengths.begin() + literalCount);
  // The lists are joined before run-length coding, so a run may cross from one into the other.
  all.insert(all.end(), distances.lengths.begin(), distances.lengths.begin() + distanceCount);
  const auto runs = runLengths(all);

  std::vector<std::uint32_t> runFrequency(19, 0);
  for (const auto& r : runs) ++runFrequency[r.first];
  // The limit of 7 lets each length fit the three bits it is sent in.
  const Code runCode(codeLengths(runFrequency, 7));
  std::size_t orderCount = 19;
  while (orderCount > 4 && runCode.lengths[kCodeLengthOrder[orderCount - 1]] == 0) --orderCount;

  out.put(static_cast<std::uint32_t>(literalCount - 257), 5);
  out.put(static_cast<std::uint32_t>(distanceCount - 1), 5);
  out.put(static_cast<std::uint32_t>(orderCount - 4), 4);
  for (std::size_t i = 0; i < orderCount; ++i)
    out.put(static_cast<std::uint32_t>(runCode.lengths[kCodeLengthOrder[i]]), 3);
  for (const auto& [symbol, extra] : runs) {
    runCode.write(out, symbol);
    if (symbol == 16) out.put(extra, 2);
    if (symbol == 17) out.put(extra, 3);
    if (symbol == 18) out.put(extra, 7);
  }
}

// Goes over the tokens twice: first to count symbols for the codes, then to write them. Both
// passes must choose the same slots, or a symbol without a code could come up.
void writeBlock(BitWriter& out, const Token* tokens, std::size_t count, bool last) {
  std::vector<std::uint32_t> literalFrequency(286, 0), distanceFrequency(30, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const Token& t = tokens[i];
    if (t.distance == 0) {
      ++literalFrequency[t.value];
    } else {
      ++literalFrequency[257 + lengthSlot(t.value)];
      ++distanceFrequency[distanceSlot(t.distance)];
    }
  }
  // The end-of-block symbol is written once per block, so it always needs a code.
  literalFrequency[256] = 1;
  const Code literals(codeLengths(literalFrequency, 15));
  std::vector<int> distanceLengths = codeLengths(distanceFrequency, 15);
  // A block without back references still has to describe a distance code, so two unused symbols
  // get one bit each.
  if (std::all_of(distanceLengths.begin(), distanceLengths.end(), [](int l) { return l == 0; }))
    distanceLengths[0] = distanceLengths[1] = 1;
  const Code distances(distanceLengths);

  out.put(last ? 1 : 0, 1);
  out.put(2, 2);  // dynamic Huffman codes
  writeCodes(out, literals, distances);
  for (std::size_t i = 0; i < count; ++i) {
    const Token& t = tokens[i];
    if (t.distance == 0) {
      literals.write(out, t.value);
      continue;
    }
    const int ls = lengthSlot(t.value);
    literals.write(out, 257 + ls);
    // Extra bits are plain numbers, so they go through put() and not putCode().
    out.put(t.value - kLengthBase[ls], kLengthExtra[ls]);
    const int ds = distanceSlot(t.distance);
    distances.write(out, ds);
    out.put(t.distance - kDistanceBase[ds], kDistanceExtra[ds]);
  }
  literals.write(out, 256);
}

// Reducing at every step keeps both sums below 65521, so they fit the two 16-bit halves of the
// result.
std::uint32_t adler32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t a = 1, b = 0;
  for (std::size_t i = 0; i < size; ++i) {
    a = (a + data[i]) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

}  // namespace

std::vector<std::uint8_t> zlibCompress(const std::uint8_t* data, std::size_t size) {
  BitWriter out;
  // The zlib header: deflate with a 32 KB window, and a second byte that marks the strongest
  // compression level and makes the pair divisible by 31.
  out.put(0x78, 8);
  out.put(0xda, 8);
  const std::vector<Token> tokens = tokenise(data, size);
  std::size_t start = 0;
  // The body runs at least once, so empty input still yields one final block holding just its end
  // symbol.
  do {
    const std::size_t count = std::min(kTokensPerBlock, tokens.size() - start);
    writeBlock(out, tokens.data() + start, count, start + count == tokens.size());
    start += count;
  } while (start < tokens.size());
  // The checksum has to start on a byte boundary and is stored highest byte first.
  out.flush();
  const std::uint32_t check = adler32(data, size);
  for (int shift : {24, 16, 8, 0}) out.put((check >> shift) & 0xff, 8);
  return std::move(out.bytes());
}

}  // namespace art
