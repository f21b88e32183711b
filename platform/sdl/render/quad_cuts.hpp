#pragma once

#include "engine/quad.hpp"

namespace bf {

// Linear filtering reads half a texel beyond a quad's texture rectangle;
// where that rectangle borders other texels (the next frame of a strip, the
// rest of an image drawn in part) it is pulled in by that half texel, `half`
// in the rectangle's units (a texture smaller than its image has larger
// texels).
void insetInner(double& lo, double& hi, double min, double max, double half = 0.5);

// Cuts the quad to the texture rows lo .. hi, moving its corners along its
// sides to match; false if nothing is left.
bool cutToRows(Quad& q, double lo, double hi);

// Cuts an axis-aligned quad, corners clockwise from its top-left, to the
// rectangle, its texture rectangle with it; false if nothing is left.
bool cutToBox(Quad& q, double left, double top, double right, double bottom);

}  // namespace bf
