#pragma once

namespace bf {

// Elapsed time t, start value b, change c, duration d. None clamps t: the
// same formulas hold before 0 and past d, which the end-of-level panels use
// to fall away.
double easeLinear(double t, double b, double c, double d);
double easeInQuad(double t, double b, double c, double d);
double easeOutBounce(double t, double b, double c, double d);

}  // namespace bf
