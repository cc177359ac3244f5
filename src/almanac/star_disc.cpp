/*
 * Sizes star discs so that equal steps in magnitude shrink the diameter by equal ratios.
 */
#include "almanac/star_disc.h"

#include <algorithm>
#include <cmath>

namespace traseu::almanac {

double StarDiameter(double magnitude, double limit, double scale) {
  // Keeps the divisor below at 0.5 or more and the clamp's bounds in order.
  const double top = std::max(limit, -1.0);
  const double m = std::clamp(magnitude, -1.5, top);
  return scale * 2.5 * std::pow(10.0, -(m + 1.5) / (top + 1.5));
}

}  // namespace traseu::almanac
