#include "geometry/field.h"

#include <cmath>

#include "display/graphics.h"
#include "geometry/current_point.h"
#include "geometry/round.h"

namespace traseu {

void FieldProject(double alpha, double alpha0, double delta, double delta0, double w, double& px,
                  double& py) {
  px = alpha0 - alpha;
  py = delta0 - delta;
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

void FieldToScreen(double px, double py, double w, double h, int margin) {
  // A field without width or height has no pixel for anything: the CurrentPoint keeps what it
  // holds (the dialog refuses these before any drawing).
  if (w == 0 || h == 0) return;
  double dx = 0;
  double dy = 0;
  FieldOffsetOnFrame(px, py, w, h, GetMaxX() - 2 * margin, GetMaxY() - 2 * margin - 40, dx, dy);
  StoreCurrentPoint(Round(GetMaxX() / 2.0 + dx), Round(GetMaxY() / 2.0 + dy));
}

}  // namespace traseu
