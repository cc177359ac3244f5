#pragma once

namespace traseu {

// Where planet 1..7 (Mercury..Neptune) stands for an observer at the centre of the Earth at
// julianDay (TT), from the VSOP87 series on the J2000 equator, in AU and AU per day.
struct PlanetGeometry {
  double earth[3] = {};          // heliocentric Earth at julianDay
  double earthVelocity[3] = {};  // its heliocentric velocity, AU per day
  double planet[3] = {};         // heliocentric planet at julianDay - lightTime
  double geocentric[3] = {};     // planet - earth: the astrometric direction and distance
  double lightTime = 0;          // days
};

// The geocentric astrometric vector of planet 1..7 at julianDay (TT) for an Earth already at
// earth (heliocentric, AU): the planet where it was when the light now arriving left it, by two
// rounds (the distance at the instant, then that of the earlier place); PrecisePlace is this
// and AstrometricPlace. heliocentric and lightTime (days) may be null.
void AstrometricVector(int planet, double julianDay, const double earth[3], double geocentric[3],
                       double* heliocentric = nullptr, double* lightTime = nullptr);

// The whole geometry at julianDay (TT); the Earth's velocity is the series' own derivative
// (Vsop87HeliocentricWithVelocity).
void PlanetGeometryAt(int planet, double julianDay, PlanetGeometry& geometry);

// Right ascension (hours, 0..24, never 24) and declination (degrees) of the astrometric vector
// on the mean equator and equinox of the Julian year equinox: no rotation for 2000 or
// kMethodEquinox, as PrecisePlace.
void AstrometricPlace(const double geocentric[3], double equinox, double& alpha, double& delta);

}  // namespace traseu
