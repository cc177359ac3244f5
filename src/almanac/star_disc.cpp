/*
 * Sizes star discs by geometric interpolation between two extremes.
 */
#include "almanac/star_disc.h"

#include <algorithm>
#include <cmath>

namespace traseu::almanac {

double StarDiameter(double magnitude, double limit, double scale) {
  // The floor keeps the divisor top + 1.5 at least 0.5 and std::clamp's bounds ordered.
  const double top = std::max(limit, -1.0);
  const double m = std::clamp(magnitude, -1.5, top);
  return scale * kFaintestDisc * std::pow(kBrightestDisc / kFaintestDisc, (top - m) / (top + 1.5));
}

}  // namespace traseu::almanac
