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

bool FieldScreenPosition(double px, double py, double w, double h, int margin, double& x,
                         double& y) {
  if (w == 0 || h == 0) return false;
  const double dx = px * (GetMaxX() - 2 * margin) / w;
  const double dy = py * (GetMaxY() - 2 * margin - 40) / h;
  x = GetMaxX() / 2.0 + dx;
  y = GetMaxY() / 2.0 + dy;
  return true;
}

void FieldToScreen(double px, double py, double w, double h, int margin) {
  // A field without width or height has no pixel for anything: the CurrentPoint keeps what it
  // holds (the dialog refuses these before any drawing).
  double x = 0;
  double y = 0;
  if (!FieldScreenPosition(px, py, w, h, margin, x, y)) return;
  StoreCurrentPoint(Round(x), Round(y));
}

}  // namespace traseu
