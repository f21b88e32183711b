#include "platform/sdl/render/quad_cuts.hpp"

#include <algorithm>

namespace bf {

// Linear filtering reads half a texel beyond a quad's texture rectangle;
// where that rectangle borders other texels (the next frame of a strip, the
// rest of an image drawn in part) it is pulled in by that half texel.
void insetInner(double& lo, double& hi, double min, double max, double half) {
  if (hi - lo <= 2 * half) return;
  if (lo > min) lo += half;
  if (hi < max) hi -= half;
}

// Cuts the quad to the texture rows lo .. hi, moving its corners along its
// sides to match; false if nothing is left. What is cut away would have
// drawn fully transparent texels, which change nothing.
bool cutToRows(Quad& q, double lo, double hi) {
  if (q.v0 >= lo && q.v1 <= hi) return true;
  if (q.v1 <= lo || q.v0 >= hi || q.v1 <= q.v0) return false;
  const double a = (std::max(q.v0, lo) - q.v0) / (q.v1 - q.v0);
  const double b = (std::min(q.v1, hi) - q.v0) / (q.v1 - q.v0);
  const Quad was = q;
  auto along = [&](int from, int to, double t, int into) {
    q.x[into] = was.x[from] + (was.x[to] - was.x[from]) * t;
    q.y[into] = was.y[from] + (was.y[to] - was.y[from]) * t;
  };
  along(0, 3, a, 0);  // left side, top down
  along(1, 2, a, 1);  // right side
  along(1, 2, b, 2);
  along(0, 3, b, 3);
  q.v0 = std::max(q.v0, lo);
  q.v1 = std::min(q.v1, hi);
  return true;
}

bool cutToBox(Quad& q, double left, double top, double right, double bottom) {
  const double l = std::max(q.x[0], left), r = std::min(q.x[1], right);
  const double t = std::max(q.y[0], top), b = std::min(q.y[2], bottom);
  if (r <= l || b <= t) return false;
  const double du = (q.u1 - q.u0) / (q.x[1] - q.x[0]), dv = (q.v1 - q.v0) / (q.y[2] - q.y[0]);
  const double u0 = q.u0 + (l - q.x[0]) * du, u1 = q.u0 + (r - q.x[0]) * du;
  const double v0 = q.v0 + (t - q.y[0]) * dv, v1 = q.v0 + (b - q.y[0]) * dv;
  q.x = {l, r, r, l};
  q.y = {t, t, b, b};
  q.u0 = u0;
  q.u1 = u1;
  q.v0 = v0;
  q.v1 = v1;
  return true;
}

}  // namespace bf
