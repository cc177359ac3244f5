#pragma once

namespace traseu {

// VSOP87 body numbers: the planets in order from the Sun with the Earth third.
constexpr int kVsop87Earth = 2;

// The body of planet 1..7 (Mercury..Neptune): Mercury 0, Venus 1, Mars 3 .. Neptune 7.
constexpr int Vsop87BodyOfPlanet(int planet) { return planet <= 2 ? planet - 1 : planet; }

// Heliocentric position of VSOP87 body 0..7 at julianDay (TDB, which TT stands for here), in AU
// on the mean equator and equinox of J2000: the series L, B, R of the J2000 ecliptic from the
// compiled table, turned into rectangular coordinates and rotated from the VSOP87 ecliptic to
// the FK5 equator by the rotation that the theory's documentation gives.
void Vsop87Heliocentric(int body, double julianDay, double position[3]);

}  // namespace traseu
