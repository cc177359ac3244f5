#include "ephemeris/precise_place.h"

#include "ephemeris/planet_geometry.h"
#include "ephemeris/vsop87.h"

namespace traseu {

void PrecisePlace(double julianDay, int planet, double equinox, double& alpha, double& delta) {
  double earth[3];
  Vsop87Heliocentric(kVsop87Earth, julianDay, earth);
  // Light-time by AstrometricVector's two rounds: the distance at the instant, then that of the
  // earlier place; a third would move the planet by less than a thousandth of an arcsecond.
  double geocentric[3];
  AstrometricVector(planet, julianDay, earth, geocentric);
  AstrometricPlace(geocentric, equinox, alpha, delta);
}

}  // namespace traseu
