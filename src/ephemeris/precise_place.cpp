#include "ephemeris/precise_place.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "ephemeris/ephemeris_method.h"
#include "ephemeris/precession.h"
#include "ephemeris/radians.h"

namespace traseu {

void PrecisePlace(double julianDay, int planet, double equinox, double& alpha, double& delta) {
  // Two-part date: the whole MJD zero point and the rest keep the fraction of the day exact.
  const double date1 = 2400000.5;
  const double date2 = julianDay - 2400000.5;
  // eraPlan94 numbers Mercury 1, Venus 2, the Earth-Moon barycentre 3, Mars 4 ... Neptune 8.
  const int np = planet <= 2 ? planet : planet + 1;

  // The Earth at the instant, heliocentric (AU, mean equator and equinox of J2000).
  double earthHelio[2][3];
  double earthBary[2][3];
  eraEpv00(date1, date2, earthHelio, earthBary);

  // Light-time: the planet where it was when the light now arriving left it. The first round
  // takes the distance at the instant, the second the distance of that earlier place; the
  // third would change the direction by less than a thousandth of an arcsecond.
  double geocentric[3] = {0, 0, 0};
  double tau = 0.0;
  for (int round = 0; round < 2; ++round) {
    double planetHelio[2][3];
    // Beyond the years 1000..3000 the theory degrades (status 1) but still gives a position.
    eraPlan94(date1, date2 - tau, np, planetHelio);
    for (int k = 0; k < 3; ++k) geocentric[k] = planetHelio[0][k] - earthHelio[0][k];
    tau = eraPm(geocentric) / ERFA_DC;
  }

  Precession precession;
  if (equinox != kMethodEquinox) PrecessionToYear(equinox, precession);
  PrecessVector(precession, geocentric);
  double ra = 0.0;
  double dec = 0.0;
  eraC2s(geocentric, &ra, &dec);
  alpha = Degrees(eraAnp(ra)) / 15.0;
  if (alpha >= 24.0) alpha -= 24.0;
  delta = Degrees(dec);
}

}  // namespace traseu
