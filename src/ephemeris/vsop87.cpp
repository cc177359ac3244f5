#include "ephemeris/vsop87.h"

#include <cmath>

#include "ephemeris/vsop87_table.h"

namespace traseu {
namespace {

// One variable at t Julian millennia: the sum over the powers alpha of t^alpha times the sum of
// A cos(B + C t) of its series, the highest power first (Horner's rule).
double SeriesValue(const Vsop87Range (&powers)[6], double t) {
  double value = 0.0;
  for (int alpha = 5; alpha >= 0; --alpha) {
    const Vsop87Term* term = kVsop87Terms + powers[alpha].first;
    const Vsop87Term* end = term + powers[alpha].count;
    double sum = 0.0;
    for (; term != end; ++term) sum += term->a * std::cos(term->b + term->c * t);
    value = value * t + sum;
  }
  return value;
}

}  // namespace

void Vsop87Heliocentric(int body, double julianDay, double position[3]) {
  const Vsop87Body& series = kVsop87Bodies[body];
  const double t = (julianDay - 2451545.0) / 365250.0;
  const double L = SeriesValue(series.series[0], t);
  const double B = SeriesValue(series.series[1], t);
  const double R = SeriesValue(series.series[2], t);
  const double x = R * std::cos(B) * std::cos(L);
  const double y = R * std::cos(B) * std::sin(L);
  const double z = R * std::sin(B);
  position[0] = x + 0.00000044036 * y - 0.000000190919 * z;
  position[1] = -0.000000479966 * x + 0.917482137087 * y - 0.397776982902 * z;
  position[2] = 0.397776982902 * y + 0.917482137087 * z;
}

}  // namespace traseu
