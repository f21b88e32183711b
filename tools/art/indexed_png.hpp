#pragma once

#include <cstdint>
#include <vector>

#include "png_io.hpp"

namespace art {

// The picture cut down to at most 256 colours (alpha counted as a colour
// channel), each colour the mean of the ones it stands for. The backdrops'
// flat tones and soft glows lose little; their files shrink to a third.
RgbaImage quantised(const RgbaImage& image);

// A PNG with one palette byte a pixel; the picture must have at most 256
// colours (as `quantised` gives), else the result is empty.
std::vector<std::uint8_t> encodeIndexedPng(const RgbaImage& image);

}  // namespace art
