#pragma once

namespace traseu {

// Every intermediate of the Sun's apparent position that a reader may want to check; angles in
// degrees (alpha too), R in AU.
struct SolarDetail {
  double T = 0;        // Julian centuries since 2415020.0
  double lambda = 0;   // apparent longitude, unreduced
  double epsilon = 0;  // obliquity with its nutation term
  double alpha = 0;    // apparent right ascension, 0..360
  double delta = 0;    // apparent declination
  double R = 0;        // radius vector
  double X = 0, Y = 0, Z = 0;
};

// Newcomb's short theory of the Sun: geocentric equatorial rectangular coordinates of the Sun
// on the equator of date, in AU, for a Julian day.
void SolarPosition(double julianDay, double& X, double& Y, double& Z);

// The same computation with its intermediates.
void SolarPositionDetail(double julianDay, SolarDetail& detail);

// The Sun's right ascension in degrees, 0..360, from the sine and cosine of its apparent
// longitude, the cosine of the obliquity and the cosine of its declination. The arctangent of
// cos(eps) sin(lambda) / cos(lambda) is put into its quadrant by the signs of the sine side and
// of that arctangent. On the axes the signs of sin(lambda) and cos(lambda) decide, without a
// division: cos(lambda) = 0 gives 90 or 270, sin(lambda) = 0 gives 0 or 180.
double SolarRightAscension(double sinLambda, double cosLambda, double cosEpsilon, double cosDelta);

}  // namespace traseu
