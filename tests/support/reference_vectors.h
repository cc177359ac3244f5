#pragma once
#include <vector>

namespace traseu::test {

// One row of tests/ephemeris/data/vsop87_reference.txt (made by tools/reference/): planet 1..7,
// the geocentric astrometric J2000 vector of the complete VSOP87B series (light-time, no
// aberration); planet 0, the heliocentric Earth. Beside it the same vector from astronomy-engine.
struct ReferenceVector {
  int planet = 0;
  double julianDay = 0;  // TT
  double vsop[3] = {};   // AU, mean equator and equinox of J2000
  double engine[3] = {};
};

// The rows of the table in order; empty (and the current test failed) when the file cannot be
// read or a line is malformed.
std::vector<ReferenceVector> ReadReferenceVectors();

// Right ascension (hours, 0..24) and declination (degrees) of a vector.
void PlaceOfVector(const double (&v)[3], double& alpha, double& delta);

}  // namespace traseu::test
