#pragma once

namespace traseu {

// The rotation from the ICRS (the J2000 positions of the Hipparcos stars and of the planetary
// theory) to the mean equator and equinox of a year: IAU 2006 precession with the frame bias,
// ERFA's eraPmat06. The year is a Julian epoch (2027 is JD 2461406.25 TT, 2027.5 half a year
// later). identity: no rotation at all.
struct Precession {
  double matrix[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  bool identity = true;
};

// The catalogue's own frame: the mean equator and equinox of 2000 unless a catalogue says
// otherwise.
constexpr double kJ2000Equinox = 2000.0;

// The equinoxes the program takes, as Julian years: --equinox, the data tool's --epoch and the
// catalogue's field (where anything else is read as J2000).
constexpr double kEarliestEquinox = 1000.0;
constexpr double kLatestEquinox = 3000.0;

// The rotation to the mean equator and equinox of the Julian epoch year. For 2000 none at all:
// the frame bias between the ICRS and the mean J2000 frame (about 0.02") is left out, so that
// J2000 positions pass bit for bit and the stars' frame and the planet's agree.
void PrecessionToYear(double year, Precession& precession);

// The rotation from the mean equator and equinox of date at julianDay (TT) to those of the
// Julian epoch year, through the ICRS: the transposed rotation of the date, then the year's
// (none for 2000, as above).
void PrecessionFromDateToYear(double julianDay, double year, Precession& precession);

// Rotates a rectangular vector in place.
void PrecessVector(const Precession& precession, double vector[3]);

// Rotates one position: alpha in hours, delta in degrees; alpha comes back in 0..24 (never 24).
void PrecessPlace(const Precession& precession, double& alpha, double& delta);

}  // namespace traseu
