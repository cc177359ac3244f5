#include "precession.h"

#include <erfa.h>
#include <erfam.h>

namespace traseu::data {

void PrecessionToYear(double year, Precession& precession) {
  double jd1 = 0;
  double jd2 = 0;
  eraEpj2jd(year, &jd1, &jd2);
  eraPmat06(jd1, jd2, precession.matrix);
  precession.identity = false;
}

void Precess(const Precession& precession, SkyPoint& point) {
  if (precession.identity) return;
  double from[3];
  double to[3];
  eraS2c(point.alpha * 15.0 * ERFA_DD2R, point.delta * ERFA_DD2R, from);
  double matrix[3][3];  // eraRxp takes a non-const matrix
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) matrix[i][j] = precession.matrix[i][j];
  }
  eraRxp(matrix, from, to);
  double theta = 0;
  double phi = 0;
  eraC2s(to, &theta, &phi);
  point.alpha = eraAnp(theta) * ERFA_DR2D / 15.0;
  if (point.alpha >= 24.0) point.alpha -= 24.0;
  point.delta = phi * ERFA_DR2D;
}

void PrecessSource(const Precession& precession, SkySource& source) {
  if (precession.identity) return;
  for (auto& star : source.stars) Precess(precession, star.position);
  for (auto& figure : source.figures) {
    for (auto& line : figure.lines) {
      for (auto& point : line) Precess(precession, point);
    }
  }
}

}  // namespace traseu::data
