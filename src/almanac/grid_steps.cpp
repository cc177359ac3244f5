#include "almanac/grid_steps.h"

#include <cmath>
#include <iterator>

namespace traseu::almanac {

namespace {

// The first of steps (ascending) that gives at most kGridLinesWanted lines over span, else the
// last; a span that is NaN takes the last too.
double FirstFitting(double span, const double* steps, int count) {
  for (int i = 0; i < count; ++i)
    if (span / steps[i] <= kGridLinesWanted) return steps[i];
  return steps[count - 1];
}

}  // namespace

double HourGridStep(double span) {
  static constexpr double kSteps[] = {1.0 / 60,  2.0 / 60, 5.0 / 60, 10.0 / 60, 15.0 / 60,
                                      20.0 / 60, 0.5,      1,        2,         3};
  return FirstFitting(span, kSteps, static_cast<int>(std::size(kSteps)));
}

double DegreeGridStep(double span) {
  static constexpr double kSteps[] = {1.0 / 6, 0.25, 1.0 / 3, 0.5, 1, 2, 5, 10, 15, 30};
  return FirstFitting(span, kSteps, static_cast<int>(std::size(kSteps)));
}

std::vector<double> GridValuesIn(double from, double span, double step) {
  std::vector<double> values;
  if (!(step > 0) || !(span > 0) || !std::isfinite(from + span + step)) return values;
  // Counted before any is made, so that a span of 1e30 steps never starts the walk.
  const double first = std::ceil(from / step);
  if ((from + span) / step - first > kMostGridLines) return values;
  // Stepped by adding, as the lines always were; a sum that no longer grows ends the walk.
  double v = first * step;
  for (int k = 0; k <= kMostGridLines && v < from + span; ++k, v += step) {
    if (!values.empty() && !(v > values.back())) break;
    values.push_back(v);
  }
  return values;
}

}  // namespace traseu::almanac
