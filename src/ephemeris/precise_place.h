#pragma once

namespace traseu {

// Geocentric apparent place of date of planet 1..7 (Mercury..Neptune) with ERFA: the planet
// from eraPlan94 (which counts the Earth-Moon barycentre third, so Mars is its 4), the Earth
// from eraEpv00, light-time iterated until it changes by less than 1e-12 day, annual aberration
// and bias-precession-nutation (IAU 2006/2000A) to the true equator and equinox of date.
// julianDay is read as TT. Gives alpha in hours (0..24) and delta in degrees; the caller keeps
// planet within 1..7.
void PrecisePlace(double julianDay, int planet, double& alpha, double& delta);

}  // namespace traseu
