#include "ephemeris/apparent_longitude.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "ephemeris/radians.h"

namespace traseu {
namespace {

// The proper direction (unit vector) of a natural direction v for an observer moving at
// velocity (in units of c) at sunDistance AU from the Sun.
void Aberrate(const double v[3], double velocity[3], double sunDistance, double out[3]) {
  double copy[3] = {v[0], v[1], v[2]};
  double natural[3];
  double length = 0.0;
  eraPn(copy, &length, natural);
  const double bm1 = std::sqrt(1.0 - eraPm(velocity) * eraPm(velocity));
  eraAb(natural, velocity, sunDistance, bm1, out);
}

// Longitude (0..360) and latitude in degrees of an equatorial-of-date vector on the ecliptic of
// obliquity epsilon (radians).
void EclipticOf(const double v[3], double epsilon, double& longitude, double& latitude) {
  const double c = std::cos(epsilon);
  const double s = std::sin(epsilon);
  const double x = v[0];
  const double y = c * v[1] + s * v[2];
  const double z = -s * v[1] + c * v[2];
  longitude = Degrees(eraAnp(std::atan2(y, x)));
  latitude = Degrees(std::atan2(z, std::hypot(x, y)));
}

}  // namespace

void ApparentEclipticOf(const PlanetGeometry& geometry, double julianDay,
                        ApparentEcliptic& apparent) {
  double earth[3] = {geometry.earth[0], geometry.earth[1], geometry.earth[2]};
  double geocentric[3] = {geometry.geocentric[0], geometry.geocentric[1], geometry.geocentric[2]};
  const double sunDistance = eraPm(earth);
  double velocity[3];
  for (int k = 0; k < 3; ++k) velocity[k] = geometry.earthVelocity[k] / ERFA_DC;
  const double toSun[3] = {-geometry.earth[0], -geometry.earth[1], -geometry.earth[2]};
  double planet[3];
  double sun[3];
  Aberrate(geometry.geocentric, velocity, sunDistance, planet);
  Aberrate(toSun, velocity, sunDistance, sun);

  // The whole MJD zero point and the rest keep the fraction of the day exact.
  const double date1 = 2400000.5;
  const double date2 = julianDay - 2400000.5;
  double dpsi = 0.0;
  double deps = 0.0;
  eraNut00b(date1, date2, &dpsi, &deps);
  double epsa = 0.0;
  double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
  eraPn06(date1, date2, dpsi, deps, &epsa, rb, rp, rbp, rn, rbpn);
  eraRxp(rbpn, planet, planet);
  eraRxp(rbpn, sun, sun);
  EclipticOf(planet, epsa + deps, apparent.planetLongitude, apparent.planetLatitude);
  double sunLatitude = 0.0;
  EclipticOf(sun, epsa + deps, apparent.sunLongitude, sunLatitude);
  apparent.elongation = Degrees(eraSepp(planet, sun));
  apparent.planetDistance = eraPm(geocentric);
  apparent.sunDistance = sunDistance;
}

ApparentEcliptic ApparentEclipticAt(int planet, double julianDay) {
  PlanetGeometry geometry;
  PlanetGeometryAt(planet, julianDay, geometry);
  ApparentEcliptic apparent;
  ApparentEclipticOf(geometry, julianDay, apparent);
  return apparent;
}

double AngleDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

double LongitudeFromSun(const ApparentEcliptic& apparent) {
  return AngleDifference(apparent.planetLongitude, apparent.sunLongitude);
}

}  // namespace traseu
