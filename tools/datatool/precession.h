#pragma once
#include "sky_source.h"

namespace traseu::data {

// The rotation from the ICRS (J2000 positions of the Hipparcos catalogue) to the mean equator
// and equinox of a year, IAU 2006 precession with the frame bias (ERFA's eraPmat06). The year is
// a Julian epoch (2050 means JD 2469807.5 TT). Proper motion is not applied: positions keep
// their epoch 2000.0.
struct Precession {
  double matrix[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  bool identity = true;  // no --epoch: positions pass unchanged, bit for bit
};

void PrecessionToYear(double year, Precession& precession);

// Rotates one position; right ascension comes back in 0..24 hours.
void Precess(const Precession& precession, SkyPoint& point);

// Every star and every figure point of the source.
void PrecessSource(const Precession& precession, SkySource& source);

}  // namespace traseu::data
