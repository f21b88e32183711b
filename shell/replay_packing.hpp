#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace bf {

// A replay's input bytes packed small: each byte coded bit by bit by how
// likely it is after the byte before it, as the run so far has shown. A
// pointer held still or moving steadily costs a fraction of a byte a frame.
std::vector<std::uint8_t> packBytes(const std::vector<std::uint8_t>& bytes);

// The `size` bytes packed in `packed`, or nothing when `packed` is not
// exactly what packBytes gives for them.
std::optional<std::vector<std::uint8_t>> unpackBytes(std::string_view packed, std::size_t size);

}  // namespace bf
