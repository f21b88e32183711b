#include "ui/easing.hpp"

namespace bf {

double easeLinear(double t, double b, double c, double d) {
  return (t / d) * c + b;
}

double easeInQuad(double t, double b, double c, double d) {
  const double u = t / d;
  return c * u * u + b;
}

// Four parabolas: the curve arrives, then bounces three times, each bounce a
// quarter of the height of the one before.
double easeOutBounce(double t, double b, double c, double d) {
  constexpr double k = 7.5625;
  const double u = t / d;
  double f;
  if (u < 4.0 / 11) {
    f = k * u * u;
  } else if (u < 8.0 / 11) {
    const double v = u - 6.0 / 11;
    f = k * v * v + 0.75;
  } else if (u < 10.0 / 11) {
    const double v = u - 9.0 / 11;
    f = k * v * v + 0.9375;
  } else {
    const double v = u - 21.0 / 22;
    f = k * v * v + 0.984375;
  }
  return c * f + b;
}

}  // namespace bf
