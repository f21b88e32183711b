#pragma once

#include <cstdint>
#include <vector>

#include "png_io.hpp"

namespace art {

// The picture cut down to at most `colours` (up to 256; alpha counted as a
// colour channel), each the mean of the ones it stands for. The backdrops'
// flat tones and soft glows lose little; their files shrink to a third.
RgbaImage quantised(const RgbaImage& image, int colours = 256);

// A PNG with one palette byte a pixel; the picture must have at most 256
// colours (as `quantised` gives), else the result is empty.
std::vector<std::uint8_t> encodeIndexedPng(const RgbaImage& image);

}  // namespace art
