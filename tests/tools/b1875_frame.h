#pragma once

namespace traseu::test {

// A place in the mean equator and equinox of B1875.0, the frame of the IAU constellation
// boundaries: right ascension and declination in degrees.
struct Place1875 {
  double alpha = 0;
  double delta = 0;
};

// A J2000 (ICRS) place, alpha in hours and delta in degrees, in the B1875.0 frame: ERFA's
// IAU 2006 precession matrix (eraPmat06) at the Julian date of B1875.0 (eraEpb2jd), called here
// and not through the data tool.
Place1875 ToB1875(double alpha, double delta);

// The same by the IAU 1976 precession (eraPmat76), a second model for a second opinion.
Place1875 ToB1875ByIau1976(double alpha, double delta);

// One step between neighbouring boundary points in the B1875 frame: along the meridian or the
// parallel, whichever it is nearer; offset is how far its ends lie off that line (degrees of
// declination for a parallel, of right ascension times the cosine of the declination for a
// meridian) and length how far it goes along it (degrees of right ascension along a parallel,
// signed, of declination along a meridian).
struct Step1875 {
  bool parallel = false;
  double offset = 0;
  double length = 0;
};
Step1875 StepOf(const Place1875& a, const Place1875& b);

}  // namespace traseu::test
