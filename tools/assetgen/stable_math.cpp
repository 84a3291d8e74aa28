/*
 * Computes sine, cosine, tangent, powers of two and the two-argument arctangent by shrinking the
 * argument and then summing a short polynomial. sin and cos share reduce, whose quarter-turn count
 * picks the kernel and the sign. tan is their quotient, while exp2 and atan2 have range steps of
 * their own. No state is kept between calls.
 */
#include "stable_math.h"

#include <cmath>

namespace assetgen::stable {
namespace {

constexpr double half_pi_high = 1.57079632673412561417;  // pi/2 split so that k * high is exact
// The part of pi/2 that half_pi_high leaves off. reduce subtracts it in a second step, after the
// large parts have cancelled.
constexpr double half_pi_low = 6.07710050650619224932e-11;
constexpr double half_pi = 1.57079632679489661923;
constexpr double two_over_pi = 0.63661977236758134308;
constexpr double ln2 = 0.69314718055994530942;

// Taylor series on |r| <= pi/4, enough terms for double precision.
double sin_kernel(double r) {
  const double r2 = r * r;
  // Nested from the smallest term outwards, with each subtraction supplying the alternating sign
  // of the series.
  double sum = 1.0 / 6227020800.0;  // 1/13!
  sum = 1.0 / 39916800.0 - r2 * sum;
  sum = 1.0 / 362880.0 - r2 * sum;
  sum = 1.0 / 5040.0 - r2 * sum;
  sum = 1.0 / 120.0 - r2 * sum;
  sum = 1.0 / 6.0 - r2 * sum;
  return r - r * r2 * sum;
}

double cos_kernel(double r) {
  const double r2 = r * r;
  double sum = 1.0 / 87178291200.0;  // 1/14!
  sum = 1.0 / 479001600.0 - r2 * sum;
  sum = 1.0 / 3628800.0 - r2 * sum;
  sum = 1.0 / 40320.0 - r2 * sum;
  sum = 1.0 / 720.0 - r2 * sum;
  sum = 1.0 / 24.0 - r2 * sum;
  sum = 0.5 - r2 * sum;
  return 1.0 - r2 * sum;
}

// Quarter turns in x and the remainder, |remainder| <= pi/4.
double reduce(double x, long long& quadrant) {
  // For x = 2, k is 1 and the remainder 2 - pi/2 = 0.429, so sin(2) becomes cos_kernel(0.429) =
  // 0.909.
  const double k = std::nearbyint(x * two_over_pi);
  quadrant = static_cast<long long>(k);
  return (x - k * half_pi_high) - k * half_pi_low;
}

double atan_kernel(double t) {
  // Two halvings of the angle bring |t| below tan(pi/16), where the series converges fast.
  for (int i = 0; i < 2; ++i) t = t / (1.0 + std::sqrt(1.0 + t * t));
  const double t2 = t * t;
  static constexpr double inverse_odd[] = {1.0,      1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9, 1.0 / 11,
                                           1.0 / 13, 1.0 / 15, 1.0 / 17, 1.0 / 19, 1.0 / 21};
  double sum = 0.0;
  for (int n = 10; n >= 0; --n) sum = inverse_odd[n] - t2 * sum;
  return 4.0 * t * sum;
}

}  // namespace

double sin(double x) {
  long long q = 0;
  const double r = reduce(x, q);
  // The mask also works for negative counts: at x = -pi/2, q is -1, -1 & 3 is 3, and the default
  // case gives -cos(0) = -1.
  switch (q & 3) {
    case 0:
      return sin_kernel(r);
    case 1:
      return cos_kernel(r);
    case 2:
      return -sin_kernel(r);
    default:
      return -cos_kernel(r);
  }
}

double cos(double x) {
  long long q = 0;
  const double r = reduce(x, q);
  switch (q & 3) {
    case 0:
      return cos_kernel(r);
    case 1:
      return -sin_kernel(r);
    case 2:
      return -cos_kernel(r);
    default:
      return sin_kernel(r);
  }
}

double tan(double x) { return sin(x) / cos(x); }

double exp2(double x) {
  // Rounding down rather than towards zero keeps f from going negative: -1.25 splits into -2 and
  // 0.75, giving 1.6818 / 4 = 0.4204. The whole part must fit an int for ldexp.
  const double whole = std::floor(x);
  const double f = (x - whole) * ln2;  // e^f with 0 <= f < ln 2
  static constexpr double inverse_factorials[] = {1.0,
                                                  1.0,
                                                  1.0 / 2,
                                                  1.0 / 6,
                                                  1.0 / 24,
                                                  1.0 / 120,
                                                  1.0 / 720,
                                                  1.0 / 5040,
                                                  1.0 / 40320,
                                                  1.0 / 362880,
                                                  1.0 / 3628800,
                                                  1.0 / 39916800,
                                                  1.0 / 479001600,
                                                  1.0 / 6227020800.0,
                                                  1.0 / 87178291200.0};
  double sum = inverse_factorials[14];
  for (int n = 13; n >= 0; --n) sum = inverse_factorials[n] + f * sum;
  return std::ldexp(sum, static_cast<int>(whole));
}

double atan2(double y, double x) {
  // Without this, two zeros would reach the kernel as 0 / 0.
  if (x == 0.0 && y == 0.0) return 0.0;
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  // Keep the kernel's argument at most 1 for accuracy.
  double angle = ay <= ax ? atan_kernel(ay / ax) : half_pi - atan_kernel(ax / ay);
  // The angle so far belongs to the right half-plane; this mirrors it. For y = 1, x = -1 the
  // kernel gives pi/4 and the result is 3 pi/4.
  if (x < 0.0) angle = 2.0 * half_pi - angle;
  return y < 0.0 ? -angle : angle;
}

}  // namespace assetgen::stable
