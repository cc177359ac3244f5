/*
 * Turns sky positions into offsets from a field's centre, tests them against its size and scales
 * them to a frame.
 */
#include "geometry/field.h"

#include <cmath>

namespace traseu {

void FieldProject(double alpha, double alpha0, double delta, double delta0, double w, double& px,
                  double& py) {
  px = alpha0 - alpha;
  py = delta0 - delta;
  // With alpha0 = 23.5, w = 2 and alpha = 0.2, px is -0.7 instead of 23.3.
  if (alpha0 + w / 2 > 24 && alpha < alpha0 - 18) px = alpha0 - alpha - 24;
  if (alpha0 - w / 2 < 0 && alpha > alpha0 + 18) px = alpha0 + 24 - alpha;
}

bool FieldContains(double px, double py, double w, double h) {
  return std::fabs(px) < w / 2 && std::fabs(py) < h / 2;
}

void FieldOffsetOnFrame(double px, double py, double w, double h, double frameWidth,
                        double frameHeight, double& dx, double& dy) {
  dx = px * frameWidth / w;
  dy = py * frameHeight / h;
}

}  // namespace traseu
