#include "ephemeris/vsop87_velocity.h"

#include <cmath>

#include "ephemeris/vsop87_table.h"

namespace traseu {
namespace {

// One variable and its rate per Julian millennium at t millennia: sum over alpha of t^alpha
// S_alpha(t), S_alpha the sum of A cos(B + C t), Horner's rule on both.
void SeriesValueAndRate(const Vsop87Range (&powers)[6], double t, double& value, double& rate) {
  value = 0.0;
  rate = 0.0;
  for (int alpha = 5; alpha >= 0; --alpha) {
    const Vsop87Term* term = kVsop87Terms + powers[alpha].first;
    const Vsop87Term* end = term + powers[alpha].count;
    double sum = 0.0;
    double sumRate = 0.0;
    for (; term != end; ++term) {
      const double angle = term->b + term->c * t;
      sum += term->a * std::cos(angle);
      sumRate -= term->a * term->c * std::sin(angle);
    }
    // d/dt (value * t + sum) = rate * t + value + sumRate, value being the higher powers' part.
    rate = rate * t + value + sumRate;
    value = value * t + sum;
  }
}

}  // namespace

void Vsop87HeliocentricWithVelocity(int body, double julianDay, double position[3],
                                    double velocity[3]) {
  const Vsop87Body& series = kVsop87Bodies[body];
  const double t = (julianDay - 2451545.0) / 365250.0;
  double L = 0, Ld = 0, B = 0, Bd = 0, R = 0, Rd = 0;
  SeriesValueAndRate(series.series[0], t, L, Ld);
  SeriesValueAndRate(series.series[1], t, B, Bd);
  SeriesValueAndRate(series.series[2], t, R, Rd);
  const double cL = std::cos(L), sL = std::sin(L), cB = std::cos(B), sB = std::sin(B);
  const double p[3] = {R * cB * cL, R * cB * sL, R * sB};
  // Rates per millennium turned into rates per day.
  const double perDay = 1.0 / 365250.0;
  const double v[3] = {(Rd * cB * cL - R * sB * Bd * cL - R * cB * sL * Ld) * perDay,
                       (Rd * cB * sL - R * sB * Bd * sL + R * cB * cL * Ld) * perDay,
                       (Rd * sB + R * cB * Bd) * perDay};
  const double* in[2] = {p, v};
  double* out[2] = {position, velocity};
  for (int k = 0; k < 2; ++k) {
    const double x = in[k][0], y = in[k][1], z = in[k][2];
    out[k][0] = x + 0.00000044036 * y - 0.000000190919 * z;
    out[k][1] = -0.000000479966 * x + 0.917482137087 * y - 0.397776982902 * z;
    out[k][2] = 0.397776982902 * y + 0.917482137087 * z;
  }
}

}  // namespace traseu
