#pragma once

namespace traseu {

// Astrometric geocentric place of planet 1..7 (Mercury..Neptune) at julianDay (TT): where the
// planet was when the light now arriving at the centre of the Earth left it (light-time), with
// no aberration and no nutation, so that it stands among catalogue stars of the same frame. The
// planet and the Earth from the VSOP87 series (Vsop87Heliocentric) on the J2000 equator; then
// precessed to the mean equator and equinox of the Julian year equinox, unless equinox is 2000
// or kMethodEquinox (J2000, no rotation). Gives alpha in hours (0..24) and delta in degrees;
// the caller keeps planet within 1..7.
void PrecisePlace(double julianDay, int planet, double equinox, double& alpha, double& delta);

}  // namespace traseu
