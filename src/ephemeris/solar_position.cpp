#include "ephemeris/solar_position.h"

#include <cmath>

#include "ephemeris/radians.h"

namespace traseu {

double SolarRightAscension(double sinLambda, double cosLambda, double cosEpsilon, double cosDelta) {
  // On the axes the arctangent below would divide by zero (cos lambda = 0) or lose the half
  // circle (sin lambda = 0 with cos lambda < 0 gives -0, which the sign rule reads as 0).
  if (cosLambda == 0.0) return sinLambda > 0.0 ? 90.0 : 270.0;
  if (sinLambda == 0.0) return cosLambda > 0.0 ? 0.0 : 180.0;
  const double alpha0 = Degrees(std::atan((cosEpsilon * sinLambda) / cosLambda));
  const double q = cosEpsilon * sinLambda / cosDelta;  // sin alpha, the sign of sin lambda
  const double s1 = q < 0.0 ? -1.0 : 1.0;
  const double s2 = alpha0 < 0.0 ? -1.0 : 1.0;
  return alpha0 + 180.0 - 90.0 * (s1 + s2);
}

void SolarPositionDetail(double julianDay, SolarDetail& detail) {
  const double t = (julianDay - 2415020.0) / 36525.0;
  const double t2 = t * t;
  const double t3 = t2 * t;
  const double meanLongitude = 279.69668 + 36000.76892 * t + 0.0003025 * t2;
  const double meanAnomaly = 358.47583 + 35999.04975 * t - 0.00015 * t2 - 0.0000033 * t3;
  const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;
  const double centre = (1.91946 - 0.004789 * t - 0.000014 * t2) * std::sin(Radians(meanAnomaly)) +
                        (0.020094 - 0.0001 * t) * std::sin(Radians(2.0 * meanAnomaly)) +
                        0.000293 * std::sin(Radians(3.0 * meanAnomaly));
  const double trueLongitude = meanLongitude + centre;
  const double trueAnomaly = meanAnomaly + centre;
  double r = 1.0000002 * (1.0 - e * e) / (1.0 + e * std::cos(Radians(trueAnomaly)));
  const double node = 259.18 - 1934.142 * t;  // the Moon's ascending node
  // Aberration and the principal nutation term in longitude.
  double lambda = trueLongitude - 0.00569 - 0.00479 * std::sin(Radians(node));

  // Short-period perturbations of the longitude and of the radius vector, in table order.
  const double a1 = Radians(153.23 + 22518.7541 * t);
  const double a2 = Radians(216.57 + 45037.5082 * t);
  const double a3 = Radians(312.69 + 32964.3577 * t);
  const double a4 = Radians(350.74 + 445267.1142 * t - 0.00144 * t2);
  const double a5 = Radians(231.19 + 20.2 * t);
  const double a6 = Radians(353.4 + 65928.7155 * t);
  lambda = lambda + 0.00134 * std::cos(a1);
  r = r + 0.00000543 * std::sin(a1);
  lambda = lambda + 0.00154 * std::cos(a2);
  r = r + 0.00001575 * std::sin(a2);
  lambda = lambda + 0.002 * std::cos(a3);
  r = r + 0.00001627 * std::sin(a3);
  lambda = lambda + 0.00179 * std::sin(a4);
  r = r + 0.00003076 * std::cos(a4);
  lambda = lambda + 0.00178 * std::sin(a5);
  r = r + 0.00000927 * std::sin(a6);

  // The obliquity here carries the cube term and the nutation term; the planet's place uses
  // a shorter formula of its own.
  const double epsilon = 23.452294 - 0.0130125 * t - 0.00000164 * t2 + 0.000000503 * t3 +
                         0.00256 * std::cos(Radians(node));
  const double sinEpsilon = std::sin(Radians(epsilon));
  const double cosEpsilon = std::cos(Radians(epsilon));
  const double sinLambda = std::sin(Radians(lambda));
  const double cosLambda = std::cos(Radians(lambda));
  const double s = sinEpsilon * sinLambda;
  const double delta = Degrees(std::atan(s / std::sqrt(1.0 - s * s)));
  const double cosDelta = std::cos(Radians(delta));
  const double alpha = SolarRightAscension(sinLambda, cosLambda, cosEpsilon, cosDelta);

  detail.T = t;
  detail.lambda = lambda;
  detail.epsilon = epsilon;
  detail.alpha = alpha;
  detail.delta = delta;
  detail.R = r;
  detail.X = r * std::cos(Radians(alpha)) * cosDelta;
  detail.Y = r * std::sin(Radians(alpha)) * cosDelta;
  detail.Z = r * std::sin(Radians(delta));
}

void SolarPosition(double julianDay, double& X, double& Y, double& Z) {
  SolarDetail detail;
  SolarPositionDetail(julianDay, detail);
  X = detail.X;
  Y = detail.Y;
  Z = detail.Z;
}

}  // namespace traseu
