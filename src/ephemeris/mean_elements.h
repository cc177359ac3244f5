#pragma once

namespace traseu {

// Heliocentric mean elements of one planet at one instant, mean ecliptic and equinox of date.
// Angles in degrees, never reduced to 0..360.
struct OrbitalElements {
  double ascendingNode = 0;         // Omega
  double inclination = 0;           // i
  double eccentricity = 0;          // e
  double semiMajorAxis = 0;         // a, AU
  double argumentOfPerihelion = 0;  // omega = varpi - Omega
  double meanAnomaly = 0;           // M = L - varpi
};

// Elements of planet 1..7 (Mercury..Neptune) at julianDay, from the cubic polynomials in Julian
// centuries since 2451545.0. Returns false, leaving elements untouched, for any other planet.
bool MeanElements(double julianDay, int planet, OrbitalElements& elements);

}  // namespace traseu
