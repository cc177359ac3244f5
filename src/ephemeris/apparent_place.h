#pragma once
#include "ephemeris/ephemeris_method.h"
#include "ephemeris/mean_elements.h"

namespace traseu {

// Kepler's equation by fixed-point iteration: M in degrees, e a pure number; gives E in radians,
// unreduced. Stops when two successive values differ by at most 1e-7 or after 98 new values,
// whichever comes first, and returns the last value either way. iterations, when given, receives
// the number of new values computed.
double SolveKepler(double M, double e, int* iterations = nullptr);

// Intermediates of PlaceFromElements, for readers who check them.
struct PlaceDetail {
  double E = 0;                      // eccentric anomaly, radians
  int iterations = 0;                // new values of SolveKepler
  double x = 0, y = 0, z = 0;        // heliocentric equatorial, AU
  double xi = 0, eta = 0, zeta = 0;  // geocentric, AU
};

// Right ascension alpha (hours, 0..24) and declination delta (degrees) from a planet's elements
// and the Sun's geocentric X, Y, Z (AU); julianDay only sets the mean obliquity.
void PlaceFromElements(const OrbitalElements& elements, double julianDay, double X, double Y,
                       double Z, double& alpha, double& delta, PlaceDetail* detail = nullptr);

// The planet's geocentric place at julianDay: alpha in hours, delta in degrees. Mean: the mean
// elements and Newcomb's Sun; Precise: ERFA's planetary theory with light-time, aberration and
// nutation, apparent place of date (julianDay taken as TT). Returns false for a planet outside
// 1..7, leaving alpha and delta untouched.
bool ApparentPlace(double julianDay, int planet, double& alpha, double& delta,
                   EphemerisMethod method = EphemerisMethod::Mean);

}  // namespace traseu
