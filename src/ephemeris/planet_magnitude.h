#pragma once
#include "ephemeris/planet_geometry.h"

namespace traseu {

// What the magnitude formulas of Mallama and Hilton (2018, "Computing apparent planetary
// magnitudes for The Astronomical Almanac", Astronomy and Computing 25, 10-24) take.
struct MagnitudeGeometry {
  double sunDistance = 0;    // r: Sun to planet, AU
  double earthDistance = 0;  // delta: Earth to planet, AU
  double phaseAngle = 0;     // Sun - planet - Earth, degrees
  // The latitudes of the sub-solar and sub-Earth points, degrees: planetocentric for Saturn (its
  // ring plane), planetographic for Uranus; unused for the others.
  double sunSubLatitude = 0;
  double earthSubLatitude = 0;
  double year = 2000;  // Julian year, for Neptune's brightening
};

// The V magnitude of planet 1..7 (Mercury..Neptune), from the paper's main formulas:
//   Mercury: the sixth-degree phase polynomial (eq. 2), used at every phase angle.
//   Venus: eq. 3 below a phase angle of 163.7 degrees, eq. 4 from there on.
//   Mars: eq. 6 up to 50 degrees, eq. 7 beyond; without the rotation and season corrections
//     (up to about 0.06 magnitude).
//   Jupiter: eq. 8 up to 12 degrees, eq. 9 beyond.
//   Saturn: globe and rings, eq. 10, with the ring tilt beta = sqrt(sunSubLatitude *
//     earthSubLatitude), 0 when the Sun and the Earth light opposite faces; used beyond its
//     6.5 degree phase and 27 degree tilt limits too (the Earth never gets far past them).
//   Uranus: eq. 14 with its sub-latitude term (the mean of the two latitudes' sizes), the phase
//     term beyond 3.1 degrees.
//   Neptune: eq. 16, -6.89 - 0.0054 (year - 1980) held within -7.00..-6.89, plus the phase term
//     of eq. 17 beyond 1.9 degrees for any year (the paper fits it to data after 2000).
// The caller keeps planet within 1..7.
double PlanetMagnitude(int planet, const MagnitudeGeometry& geometry);

// The magnitude geometry of planet 1..7 at julianDay (TT) from its light-time geometry: the
// planet where its light left it, the Earth at the instant; the poles of Saturn and Uranus
// from the IAU working group's rotation elements (2015).
MagnitudeGeometry MagnitudeGeometryOf(int planet, const PlanetGeometry& geometry, double julianDay);

}  // namespace traseu
