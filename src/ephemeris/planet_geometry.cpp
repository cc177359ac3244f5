/*
 * Turns series positions into a light-time corrected vector, then into right ascension and
 * declination. The Earth stays at the instant of observation while only the planet is moved back.
 */
#include "ephemeris/planet_geometry.h"

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/ephemeris_method.h"
#include "ephemeris/precession.h"
#include "ephemeris/radians.h"
#include "ephemeris/vsop87.h"
#include "ephemeris/vsop87_velocity.h"

namespace traseu {

void AstrometricVector(int planet, double julianDay, const double earth[3], double geocentric[3],
                       double* heliocentric, double* lightTime) {
  const int body = Vsop87BodyOfPlanet(planet);
  double helio[3] = {0, 0, 0};
  double tau = 0.0;  // days
  for (int round = 0; round < 2; ++round) {
    Vsop87Heliocentric(body, julianDay - tau, helio);
    for (int k = 0; k < 3; ++k) geocentric[k] = helio[k] - earth[k];
    // Only the first round sets tau, so the lightTime handed back is the one the final planet
    // position was computed with. ERFA_DC is the speed of light in AU per day.
    if (round == 0) tau = eraPm(geocentric) / ERFA_DC;
  }
  if (heliocentric != nullptr) {
    for (int k = 0; k < 3; ++k) heliocentric[k] = helio[k];
  }
  if (lightTime != nullptr) *lightTime = tau;
}

void PlanetGeometryAt(int planet, double julianDay, PlanetGeometry& geometry) {
  // The Earth must be filled first, since the next call subtracts it.
  Vsop87HeliocentricWithVelocity(kVsop87Earth, julianDay, geometry.earth, geometry.earthVelocity);
  AstrometricVector(planet, julianDay, geometry.earth, geometry.geocentric, geometry.planet,
                    &geometry.lightTime);
}

void AstrometricPlace(const double geocentric[3], double equinox, double& alpha, double& delta) {
  double v[3] = {geocentric[0], geocentric[1], geocentric[2]};
  Precession precession;
  if (equinox != kMethodEquinox) PrecessionToYear(equinox, precession);
  PrecessVector(precession, v);
  double ra = 0.0;
  double dec = 0.0;
  eraC2s(v, &ra, &dec);
  alpha = Degrees(eraAnp(ra)) / 15.0;
  // A tiny negative angle can be rounded by eraAnp to a full turn, which would read 24 h instead
  // of 0.
  if (alpha >= 24.0) alpha -= 24.0;
  delta = Degrees(dec);
}

}  // namespace traseu
