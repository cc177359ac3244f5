/*
 * Computes a planet's V magnitude in two steps. MagnitudeGeometryOf reduces the light-time vectors
 * to distances, phase angle, year and, for Saturn and Uranus, sub-latitudes; PlanetMagnitude adds
 * the distance term to the planet's own phase formula. The per-planet functions give the
 * brightness at 1 AU from both Sun and Earth, with angles in degrees.
 */
#include "ephemeris/planet_magnitude.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>

#include "ephemeris/delta_t.h"
#include "ephemeris/radians.h"

namespace traseu {
namespace {

double Mercury(double i) {
  return -0.613 +
         i * (6.3280e-02 +
              i * (-1.6336e-03 +
                   i * (3.3644e-05 + i * (-3.4265e-07 + i * (1.6893e-09 - i * 3.0334e-12)))));
}

// The two branches nearly meet at 163.7 degrees, at about -0.60 and -0.59.
double Venus(double i) {
  if (i < 163.7) {
    return -4.384 + i * (-1.044e-03 + i * (3.687e-04 + i * (-2.814e-06 + i * 8.938e-09)));
  }
  return 236.05828 + i * (-2.81914 + i * 8.39034e-03);
}

// At 50 degrees both branches give about -0.79, so the change of formula leaves no visible step.
double Mars(double i) {
  if (i <= 50.0) return -1.601 + i * (2.267e-02 - i * 1.302e-04);
  return -0.367 + i * (-0.02573 + i * 0.0003445);
}

double Jupiter(double i) {
  if (i <= 12.0) return -9.395 + i * (-3.7e-04 + i * 6.16e-04);
  const double x = i / 180.0;
  return -9.428 -
         2.5 *
             std::log10(1.0 + x * (-1.507 + x * (-0.363 + x * (-0.062 + x * (2.809 - x * 1.876)))));
}

double Saturn(double i, double sunLatitude, double earthLatitude) {
  const double product = sunLatitude * earthLatitude;
  // Latitudes of 20 and 5 degrees, or -20 and -5, give a tilt of 10; opposite signs give 0 and
  // keep the square root off a negative number.
  const double beta = product > 0.0 ? std::sqrt(product) : 0.0;
  const double s = std::sin(Radians(beta));
  // The exponential term is the extra brightness near opposition: at a phase of 1 degree it is
  // down to about a tenth.
  return -8.914 - 1.825 * s + 0.026 * i - 0.378 * s * std::exp(-2.25 * i);
}

double Uranus(double i, double sunLatitude, double earthLatitude) {
  const double latitude = (std::fabs(sunLatitude) + std::fabs(earthLatitude)) / 2.0;
  double v = -7.110 - 0.00084 * latitude;
  if (i > 3.1) v += i * (6.587e-3 + i * 1.045e-4);
  return v;
}

double Neptune(double i, double year) {
  // 1990 gives -6.944; the clamp holds -6.89 before 1980 and -7.00 from about mid-2000 on.
  double v = std::clamp(-6.89 - 0.0054 * (year - 1980.0), -7.00, -6.89);
  if (i > 1.9) v += i * (7.944e-3 + i * 9.617e-5);
  return v;
}

// The latitude (degrees) of the point under a body at direction `toBody` from the planet, on a
// planet whose north pole points at (poleAlpha, poleDelta) degrees on the J2000 equator.
double SubLatitude(const double toBody[3], double poleAlpha, double poleDelta) {
  double pole[3];
  eraS2c(Radians(poleAlpha), Radians(poleDelta), pole);
  double v[3] = {toBody[0], toBody[1], toBody[2]};
  double u[3];
  double length = 0.0;
  eraPn(v, &length, u);
  // The dot product of two unit vectors is the sine of the latitude; rounding can carry it just
  // past 1, where asin would return NaN.
  return Degrees(std::asin(std::clamp(eraPdp(pole, u), -1.0, 1.0)));
}

// Uranus's planetographic latitude from the planetocentric one: tan g = tan c / (1 - f)^2, the
// flattening f from the equatorial and polar radii 25559 and 24973 km.
double UranusPlanetographic(double centric) {
  const double ratio = 24973.0 / 25559.0;
  // The flattening pushes latitudes away from the equator: 45 degrees becomes about 46.3, and the
  // sign is kept.
  return Degrees(std::atan(std::tan(Radians(centric)) / (ratio * ratio)));
}

}  // namespace

double PlanetMagnitude(int planet, const MagnitudeGeometry& g) {
  // Jupiter at 5.2 AU from the Sun and 4.2 from the Earth gets +6.70 here, so about -2.7 at zero
  // phase.
  const double distance = 5.0 * std::log10(g.sunDistance * g.earthDistance);
  const double i = g.phaseAngle;
  switch (planet) {
    case 1:
      return distance + Mercury(i);
    case 2:
      return distance + Venus(i);
    case 3:
      return distance + Mars(i);
    case 4:
      return distance + Jupiter(i);
    case 5:
      return distance + Saturn(i, g.sunSubLatitude, g.earthSubLatitude);
    case 6:
      return distance + Uranus(i, g.sunSubLatitude, g.earthSubLatitude);
    default:
      return distance + Neptune(i, g.year);
  }
}

MagnitudeGeometry MagnitudeGeometryOf(int planet, const PlanetGeometry& geometry,
                                      double julianDay) {
  double helio[3] = {geometry.planet[0], geometry.planet[1], geometry.planet[2]};
  double geo[3] = {geometry.geocentric[0], geometry.geocentric[1], geometry.geocentric[2]};
  MagnitudeGeometry g;
  g.sunDistance = eraPm(helio);
  g.earthDistance = eraPm(geo);
  // At the planet, the Sun lies along -helio and the Earth along -geo.
  g.phaseAngle = Degrees(eraSepp(helio, geo));
  g.year = DecimalYearOfJulianDay(julianDay);
  const double toSun[3] = {-helio[0], -helio[1], -helio[2]};
  const double toEarth[3] = {-geo[0], -geo[1], -geo[2]};
  const double T = (julianDay - 2451545.0) / 36525.0;
  // Both pole directions are on the J2000 equator, as the vectors must be. Saturn's drifts with T,
  // Uranus's is fixed; other planets keep latitudes of 0, which their formulas never read.
  if (planet == 5) {
    const double alpha = 40.589 - 0.036 * T;
    const double delta = 83.537 - 0.004 * T;
    g.sunSubLatitude = SubLatitude(toSun, alpha, delta);
    g.earthSubLatitude = SubLatitude(toEarth, alpha, delta);
  } else if (planet == 6) {
    g.sunSubLatitude = UranusPlanetographic(SubLatitude(toSun, 257.311, -15.175));
    g.earthSubLatitude = UranusPlanetographic(SubLatitude(toEarth, 257.311, -15.175));
  }
  return g;
}

}  // namespace traseu
