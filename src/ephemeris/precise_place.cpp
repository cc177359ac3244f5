#include "ephemeris/precise_place.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "ephemeris/ephemeris_method.h"
#include "ephemeris/precession.h"
#include "ephemeris/radians.h"
#include "ephemeris/vsop87.h"

namespace traseu {

void PrecisePlace(double julianDay, int planet, double equinox, double& alpha, double& delta) {
  double earth[3];
  Vsop87Heliocentric(kVsop87Earth, julianDay, earth);

  // Light-time: the planet where it was when the light now arriving left it. The first round
  // takes the distance at the instant, the second the distance of that earlier place; a third
  // would move the planet by less than a thousandth of an arcsecond.
  const int body = Vsop87BodyOfPlanet(planet);
  double geocentric[3] = {0, 0, 0};
  double tau = 0.0;  // days
  for (int round = 0; round < 2; ++round) {
    double helio[3];
    Vsop87Heliocentric(body, julianDay - tau, helio);
    for (int k = 0; k < 3; ++k) geocentric[k] = helio[k] - earth[k];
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
