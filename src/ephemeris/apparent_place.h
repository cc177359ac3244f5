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

// The planet's geocentric place at julianDay: alpha in hours (0..24), delta in degrees.
// Mean: the mean elements and Newcomb's Sun on the equator and equinox of date, as the chart's
// own method gives it; with an equinox (a Julian year) the place is carried from the mean
// equator and equinox of date to those of that year. Precise: the astrometric place (see
// PrecisePlace) on the mean equator and equinox of the year, J2000 when equinox is
// kMethodEquinox or 2000 (julianDay taken as TT). Returns false for a planet outside 1..7,
// leaving alpha and delta untouched.
bool ApparentPlace(double julianDay, int planet, double& alpha, double& delta,
                   EphemerisMethod method = EphemerisMethod::Mean, double equinox = kMethodEquinox);

}  // namespace traseu
