/*
 * Takes J2000 places to the B1875.0 frame by two precession models, and measures the step between
 * two such places. Each conversion only builds its own matrix and leaves the rest to Rotated, so
 * their results differ by the model alone.
 */
#include "tools/b1875_frame.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace traseu::test {

namespace {

Place1875 Rotated(double matrix[3][3], double alpha, double delta) {
  double v[3];
  eraS2c(alpha * 15 * ERFA_DD2R, delta * ERFA_DD2R, v);
  eraRxp(matrix, v, v);
  double theta = 0, phi = 0;
  eraC2s(v, &theta, &phi);
  // eraC2s gives the longitude from -pi to pi; eraAnp brings it to 0 up to 360 degrees.
  return {eraAnp(theta) * ERFA_DR2D, phi * ERFA_DR2D};
}

}  // namespace

Place1875 ToB1875(double alpha, double delta) {
  double jd1 = 0, jd2 = 0;
  eraEpb2jd(1875.0, &jd1, &jd2);
  double matrix[3][3];
  eraPmat06(jd1, jd2, matrix);
  return Rotated(matrix, alpha, delta);
}

Place1875 ToB1875ByIau1976(double alpha, double delta) {
  double jd1 = 0, jd2 = 0;
  eraEpb2jd(1875.0, &jd1, &jd2);
  double matrix[3][3];
  eraPmat76(jd1, jd2, matrix);
  return Rotated(matrix, alpha, delta);
}

Step1875 StepOf(const Place1875& a, const Place1875& b) {
  double dAlpha = b.alpha - a.alpha;
  // The short way round: from 359.9 to 0.1 the difference -359.8 becomes 0.2.
  dAlpha -= 360 * std::nearbyint(dAlpha / 360);
  const double dDelta = b.delta - a.delta;
  const double across = std::fabs(dAlpha) * std::cos(0.5 * (a.delta + b.delta) * ERFA_DD2R);
  if (std::fabs(dDelta) < across) return {true, std::fabs(dDelta), dAlpha};
  return {false, across, dDelta};
}

}  // namespace traseu::test
