#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

// A zlib stream (RFC 1950/1951) with dynamic Huffman blocks. stb's own
// compressor only writes fixed codes, which leaves the smooth skies and
// panels of the game several times larger than they need to be.
std::vector<std::uint8_t> zlibCompress(const std::uint8_t* data, std::size_t size);

}  // namespace art
