#include "ephemeris/precise_place.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "ephemeris/radians.h"

namespace traseu {

void PrecisePlace(double julianDay, int planet, double& alpha, double& delta) {
  // Two-part date: the whole MJD zero point and the rest keep the fraction of the day exact.
  const double date1 = 2400000.5;
  const double date2 = julianDay - 2400000.5;
  // eraPlan94 numbers Mercury 1, Venus 2, the Earth-Moon barycentre 3, Mars 4 ... Neptune 8.
  const int np = planet <= 2 ? planet : planet + 1;

  // The Earth at the instant: heliocentric position for the geometry, barycentric velocity for
  // the aberration (both AU, AU/day, mean equator and equinox of J2000).
  double earthHelio[2][3];
  double earthBary[2][3];
  eraEpv00(date1, date2, earthHelio, earthBary);

  // Light-time: the planet where it was when the light now arriving left it. Each round shrinks
  // the error by about v/c, so a few rounds reach 1e-12 day; 10 bound the loop.
  double geocentric[3] = {0, 0, 0};
  double tau = 0.0;
  for (int round = 0; round < 10; ++round) {
    double planetHelio[2][3];
    // Beyond the years 1000..3000 the theory degrades (status 1) but still gives a position.
    eraPlan94(date1, date2 - tau, np, planetHelio);
    for (int k = 0; k < 3; ++k) geocentric[k] = planetHelio[0][k] - earthHelio[0][k];
    const double next = eraPm(geocentric) / ERFA_DC;
    const bool converged = std::fabs(next - tau) < 1e-12;
    tau = next;
    if (converged) break;
  }

  // Annual aberration: eraAb wants the velocity in units of c, its Lorentz factor's reciprocal
  // and the Sun-Earth distance.
  double direction[3];
  double distance = 0.0;
  eraPn(geocentric, &distance, direction);
  double v[3];
  for (int k = 0; k < 3; ++k) v[k] = earthBary[1][k] / ERFA_DC;
  const double bm1 = std::sqrt(1.0 - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
  double aberrated[3];
  eraAb(direction, v, eraPm(earthHelio[0]), bm1, aberrated);

  // To the true equator and equinox of date.
  double rnpb[3][3];
  eraPnm06a(date1, date2, rnpb);
  double ofDate[3];
  eraRxp(rnpb, aberrated, ofDate);
  double ra = 0.0;
  double dec = 0.0;
  eraC2s(ofDate, &ra, &dec);
  alpha = Degrees(eraAnp(ra)) / 15.0;
  delta = Degrees(dec);
}

}  // namespace traseu
