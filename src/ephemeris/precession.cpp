/*
 * Builds rotation matrices between equinoxes with ERFA and applies them to vectors or to a right
 * ascension and declination. The identity flag travels with the matrix: both appliers return early
 * on it, so positions that need no rotation keep their exact bits.
 */
#include "ephemeris/precession.h"

#include <erfa.h>
#include <erfam.h>

namespace traseu {

void PrecessionToYear(double year, Precession& precession) {
  if (year == kJ2000Equinox) {
    // Overwrites a reused object as well, so no earlier matrix or false flag survives.
    precession = Precession{};
    return;
  }
  double jd1 = 0;
  double jd2 = 0;
  eraEpj2jd(year, &jd1, &jd2);
  eraPmat06(jd1, jd2, precession.matrix);
  precession.identity = false;
}

void PrecessionFromDateToYear(double julianDay, double year, Precession& precession) {
  double ofDate[3][3];
  // The whole MJD zero point and the rest keep the fraction of the day exact.
  eraPmat06(2400000.5, julianDay - 2400000.5, ofDate);
  double toDate[3][3];
  // The transpose of a rotation is its inverse, so this leads from date back to the ICRS.
  eraTr(ofDate, toDate);
  Precession toYear;
  PrecessionToYear(year, toYear);
  if (toYear.identity) {
    eraCr(toDate, precession.matrix);
  } else {
    // eraRxr applies its second argument first: date to ICRS, then ICRS to the year.
    eraRxr(toYear.matrix, toDate, precession.matrix);
  }
  precession.identity = false;
}

void PrecessVector(const Precession& precession, double vector[3]) {
  if (precession.identity) return;
  double matrix[3][3];  // eraRxp takes a non-const matrix
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) matrix[i][j] = precession.matrix[i][j];
  }
  eraRxp(matrix, vector, vector);
}

void PrecessPlace(const Precession& precession, double& alpha, double& delta) {
  if (precession.identity) return;
  double vector[3];
  eraS2c(alpha * 15.0 * ERFA_DD2R, delta * ERFA_DD2R, vector);
  PrecessVector(precession, vector);
  double theta = 0;
  double phi = 0;
  eraC2s(vector, &theta, &phi);
  alpha = eraAnp(theta) * ERFA_DR2D / 15.0;
  // eraAnp stays below 2 pi, but the scaling can still round up to 24.
  if (alpha >= 24.0) alpha -= 24.0;
  delta = phi * ERFA_DR2D;
}

}  // namespace traseu
