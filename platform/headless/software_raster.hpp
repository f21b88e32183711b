#pragma once

#include <vector>

#include "engine/image.hpp"
#include "platform/headless/recording_canvas.hpp"

namespace bf {

class FontBank;

// Turns a frame's recorded drawing calls into a 960x1600 picture.
Image rasterize(const std::vector<DrawCall>& calls, const FontBank& fonts);

}  // namespace bf
