#include "ephemeris/apparent_place.h"

#include <cmath>

#include "ephemeris/precession.h"
#include "ephemeris/precise_place.h"
#include "ephemeris/radians.h"
#include "ephemeris/solar_position.h"

namespace traseu {
namespace {

// Right ascension in hours, 0..24, of the direction (xi, eta) in the equator's plane. On the
// axes the signs decide without a division: xi = 0 gives 6h or 18h, eta = 0 gives 0h or 12h
// (the arctangent alone would turn eta = 0, xi < 0 into 0h). Both zero, no direction: 0h.
double RightAscensionHours(double xi, double eta) {
  if (xi == 0.0) {
    if (eta > 0.0) return 6.0;
    if (eta < 0.0) return 18.0;
    return 0.0;
  }
  if (eta == 0.0) return xi > 0.0 ? 0.0 : 12.0;
  const double alpha0 = Degrees(std::atan(eta / xi));
  const double s1 = eta < 0.0 ? -1.0 : 1.0;
  const double s2 = alpha0 < 0.0 ? -1.0 : 1.0;
  return (alpha0 + 180.0 - 90.0 * (s1 + s2)) / 15.0;
}

// Declination in degrees of (xi, eta, zeta): the arctangent of zeta over the distance from the
// polar axis; on the axis itself +90 or -90 (0 at the geocentre), without dividing by zero.
double DeclinationDegrees(double xi, double eta, double zeta) {
  const double rho = std::sqrt(xi * xi + eta * eta);
  if (rho == 0.0) {
    if (zeta > 0.0) return 90.0;
    if (zeta < 0.0) return -90.0;
    return 0.0;
  }
  return Degrees(std::atan(zeta / rho));
}

}  // namespace

double SolveKepler(double M, double e, int* iterations) {
  const double mr = Radians(M);
  double previous = mr;  // the start value E1
  double current = mr;
  int k = 1;
  // At most 98 new values (k reaches 99); the last one is returned, converged or not.
  do {
    previous = current;
    current = mr + e * std::sin(previous);
    ++k;
  } while (std::fabs(current - previous) > 1e-07 && k < 99);
  if (iterations != nullptr) *iterations = k - 1;
  return current;
}

void PlaceFromElements(const OrbitalElements& elements, double julianDay, double X, double Y,
                       double Z, double& alpha, double& delta, PlaceDetail* detail) {
  const double a = elements.semiMajorAxis;
  const double e = elements.eccentricity;
  int iterations = 0;
  const double eccentricAnomaly = SolveKepler(elements.meanAnomaly, e, &iterations);
  const double node = Radians(elements.ascendingNode);
  const double inclination = Radians(elements.inclination);
  const double perihelion = Radians(elements.argumentOfPerihelion);

  // The mean obliquity: 0.013012 and 0.000001, no cube and no nutation term, unlike the Sun's.
  const double t = (julianDay - 2415020.0) / 36525.0;
  const double epsilon = Radians(23.452294 - 0.013012 * t - 0.000001 * (t * t));

  const double cosNode = std::cos(node);
  const double sinNode = std::sin(node);
  const double cosI = std::cos(inclination);
  const double sinI = std::sin(inclination);
  const double cosEps = std::cos(epsilon);
  const double sinEps = std::sin(epsilon);
  const double f1 = cosNode;
  const double f2 = -cosI * sinNode;
  const double g1 = sinNode * cosEps;
  const double g2 = cosI * cosNode * cosEps - sinI * sinEps;
  const double h1 = sinNode * sinEps;
  const double h2 = cosI * cosNode * sinEps + sinI * cosEps;

  const double cosW = std::cos(perihelion);
  const double sinW = std::sin(perihelion);
  const double px = f1 * cosW + f2 * sinW;
  const double py = g1 * cosW + g2 * sinW;
  const double pz = h1 * cosW + h2 * sinW;
  const double qx = f2 * cosW - f1 * sinW;
  const double qy = g2 * cosW - g1 * sinW;
  const double qz = h2 * cosW - h1 * sinW;

  const double cosE = std::cos(eccentricAnomaly);
  const double sinE = std::sin(eccentricAnomaly);
  const double root = std::sqrt(1.0 - e * e);
  const double x = a * px * (cosE - e) + a * qx * root * sinE;
  const double y = a * py * (cosE - e) + a * qy * root * sinE;
  const double z = a * pz * (cosE - e) + a * qz * root * sinE;

  const double xi = x + X;
  const double eta = y + Y;
  const double zeta = z + Z;
  alpha = RightAscensionHours(xi, eta);
  delta = DeclinationDegrees(xi, eta, zeta);

  if (detail != nullptr) {
    detail->E = eccentricAnomaly;
    detail->iterations = iterations;
    detail->x = x;
    detail->y = y;
    detail->z = z;
    detail->xi = xi;
    detail->eta = eta;
    detail->zeta = zeta;
  }
}

bool ApparentPlace(double julianDay, int planet, double& alpha, double& delta,
                   EphemerisMethod method, double equinox) {
  if (planet < 1 || planet > 7) return false;
  if (method == EphemerisMethod::Precise) {
    PrecisePlace(julianDay, planet, equinox, alpha, delta);
    return true;
  }
  OrbitalElements elements;
  MeanElements(julianDay, planet, elements);
  double X = 0, Y = 0, Z = 0;
  SolarPosition(julianDay, X, Y, Z);
  PlaceFromElements(elements, julianDay, X, Y, Z, alpha, delta);
  if (equinox != kMethodEquinox) {
    Precession precession;
    PrecessionFromDateToYear(julianDay, equinox, precession);
    PrecessPlace(precession, alpha, delta);
  }
  return true;
}

}  // namespace traseu
